#include "calculators/active/qrtx_simple_voltage_regulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

// A second reference to a screen's control.
template <class T>
std::shared_ptr<T> share(const std::shared_ptr<T>& outlet) {
    return outlet;
}

using passive_test::enter;
using passive_test::parameterAlerts;
using passive_test::put;
using passive_test::Shown;

class Zener : public passive_test::ScreenTest<QRTXSimpleVoltageRegulator> {
protected:
    Zener() : ScreenTest("QRTXSimpleVoltageRegulator") {}
    void typeAll(const std::string& vinmin, const std::string& vinmax, const std::string& vout, const std::string& iout,
                 int64_t ioutSegment) {
        put(*screen->textEditVinmin, vinmin);
        put(*screen->textEditVinmax, vinmax);
        put(*screen->textEditVout, vout);
        passive_test::type(*screen->textEditIout, *screen->segmentIout, {iout, ioutSegment});
    }
    std::vector<std::string> results() const {
        return {screen->labelR->text(), screen->labelPdr->text(), screen->labelVz->text(), screen->labelPdz->text()};
    }
};

TEST_F(Zener, DesignsFromTheInputRangeAndTheLoad) {
    ASSERT_NEAR(screen->vout, 5, 1e-6);  // stored by the first computation
    typeAll("12", "15", "5", "20", 1);
    enter(*screen->textEditVout, "5");
    EXPECT_EQ(results(), (std::vector<std::string>{"R = 315.315Ω", "Pd(R) = 317.143mW", "Vz = 5V", "Pd(Z) = 110mW"}));
    EXPECT_TRUE(parameterAlerts().empty());
}

TEST_F(Zener, RaisingVoutRaisesTheInputsSilently) {
    typeAll("10", "12", "12", "20", 1);
    enter(*screen->textEditVout, "12");
    EXPECT_TRUE(parameterAlerts().empty());
    EXPECT_EQ(screen->textEditVinmin->text(), "15");
    EXPECT_EQ(screen->textEditVinmax->text(), "15");
}

TEST_F(Zener, VinminCheckedAgainstTheStoredVout) {
    typeAll("15", "20", "12", "20", 1);
    enter(*screen->textEditVout, "12");
    uikit::AlertView::discardAllForTesting();
    typeAll("9", "20", "12", "20", 1);
    enter(*screen->textEditVinmin, "9");
    EXPECT_EQ(parameterAlerts(), std::vector<std::string>{"Vinmin can't be less than Vout + 3V"});
    EXPECT_EQ(screen->textEditVinmin->text(), "15");
}

TEST_F(Zener, VinmaxNotBelowVinmin) {
    typeAll("12", "10", "5", "20", 1);
    enter(*screen->textEditVinmax, "10");
    EXPECT_EQ(parameterAlerts(), std::vector<std::string>{"Vinmax can't be less than Vinmin"});
    EXPECT_EQ(screen->textEditVinmax->text(), "12");
}

TEST_F(Zener, SilentClamps) {
    typeAll("3000", "3000", "0.1", "0", 1);
    enter(*screen->textEditIout, "0");
    EXPECT_TRUE(parameterAlerts().empty());
    EXPECT_EQ(screen->textEditVinmin->text(), "2000");
    EXPECT_EQ(screen->textEditVout->text(), "0.3");
    EXPECT_EQ(passive_test::shown(*screen->textEditIout, *screen->segmentIout, *screen->labelIout),
              (Shown{"0.001", 0, "µA"}));
}

TEST_F(Zener, OtherTagsOnlyShowTheInputs) {
    const std::vector<std::string> before = results();
    typeAll("20", "30", "9", "40", 1);
    screen->interfaceSVR(7);
    screen->interfaceSVR(-1);
    EXPECT_EQ(results(), before);
    EXPECT_EQ(screen->textEditVout->text(), "9");
}

TEST_F(Zener, VoltControlsKeepOneSegment) {
    for (const auto* segment : {&screen->segmentVinmin, &screen->segmentVinmax, &screen->segmentVout}) {
        ASSERT_EQ((*segment)->numberOfSegments(), 1u);
        EXPECT_EQ((*segment)->titleForSegmentAtIndex(0), "V");
        EXPECT_EQ((*segment)->selectedSegmentIndex(), 0);
    }
}

TEST(ZenerLoad, LowInitialVinminRaisesTheAlertAtLoad) {
    auto screen = passive_test::makeScreen<QRTXSimpleVoltageRegulator>("QRTXSimpleVoltageRegulator");
    ASSERT_NE(screen, nullptr);
    // A fresh screen whose Vinmin is under 3 V: the stored Vout is still 0 at load.
    auto fresh = std::make_shared<QRTXSimpleVoltageRegulator>();
    fresh->textEditVinmin = share(screen->textEditVinmin);
    fresh->textEditVinmax = share(screen->textEditVinmax);
    fresh->textEditVout = share(screen->textEditVout);
    fresh->textEditIout = share(screen->textEditIout);
    fresh->segmentIout = share(screen->segmentIout);
    fresh->textEditVinmin->setText("2");
    uikit::AlertView::discardAllForTesting();
    fresh->viewDidLoad();
    EXPECT_EQ(parameterAlerts(), std::vector<std::string>{"Vinmin can't be less than Vout + 3V"});
    // Raised to 3 V by the check, then to Vout + 3 V by the computation.
    EXPECT_EQ(fresh->textEditVinmin->text(), "8");
    uikit::AlertView::discardAllForTesting();
}

}  // namespace
