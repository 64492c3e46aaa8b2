#include "calculators/passive/qrtx_solenoid.h"

#include <gtest/gtest.h>

#include "platform/uikit/image.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

struct SolenoidCase {
    const char* name;
    std::string turns, length, diameter;
    bool core;
    std::string permeability;
    std::string result;
    std::vector<std::string> alerts;
    std::string shownTurns, shownLength, shownDiameter;
    friend void PrintTo(const SolenoidCase& c, std::ostream* out) { *out << c.name; }
};

class SolenoidTest : public passive_test::ScreenTest<QRTXSolenoid, ::testing::TestWithParam<SolenoidCase>> {
protected:
    SolenoidTest() : ScreenTest("QRTXSolenoid") {}
};

TEST_P(SolenoidTest, ComputesTheInductance) {
    const SolenoidCase& c = GetParam();
    if (screen->switchCore->isOn() != c.core) screen->switchCore->toggle();
    uikit::AlertView::discardAllForTesting();
    passive_test::put(*screen->textFieldN, c.turns);
    passive_test::put(*screen->textFieldl, c.length);
    passive_test::put(*screen->textFieldD, c.diameter);
    passive_test::put(*screen->textFieldMu, c.permeability);
    passive_test::enter(*screen->textFieldN, c.turns);
    EXPECT_EQ(screen->labelLres->text(), c.result);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
    EXPECT_EQ(screen->textFieldN->text(), c.shownTurns);
    EXPECT_EQ(screen->textFieldl->text(), c.shownLength);
    EXPECT_EQ(screen->textFieldD->text(), c.shownDiameter);
}

const std::string kTurns = "Turns can't be zero!", kLength = "Length can't be zero!",
                  kDiameter = "Diameter can't be zero!", kMu = "Permeability can't be zero!";

INSTANTIATE_TEST_SUITE_P(
    Cases, SolenoidTest,
    ::testing::Values(
        SolenoidCase{"AirCore", "100", "100", "10", false, "1000", "L=9.8696 µH", {}, "100", "100", "10"},
        SolenoidCase{"WithCore", "100", "100", "10", true, "1000", "L=9.8696 mH", {}, "100", "100", "10"},
        SolenoidCase{"OneTurn", "1", "1", "1", false, "", "L=986.96 pH", {}, "1", "1", "1"},
        SolenoidCase{"ZeroTurns", "0", "100", "10", false, "", "L=986.96 pH", {kTurns}, "1", "100", "10"},
        SolenoidCase{
            "ZeroTurnsAndDiameter", "0", "1", "0", false, "", "L=986.96 pH", {kTurns, kDiameter}, "1", "1", "1"},
        SolenoidCase{"TooShort", "1", "0.005", "1", false, "", "L=986.96 pH", {kLength}, "1", "1", "1"},
        SolenoidCase{
            "FourAlerts", "", "", "", true, "", "L=986.96 pH", {kTurns, kLength, kDiameter, kMu}, "1", "1", "1"},
        SolenoidCase{
            "EmptyPermeabilityWithoutCore", "100", "100", "10", false, "", "L=9.8696 µH", {}, "100", "100", "10"},
        SolenoidCase{"FractionalTurns", "2.5", "10", "10", false, "", "L=61.685 nH", {}, "2.5", "10", "10"},
        SolenoidCase{"TooLargeToShow",
                     "1000000000",
                     "0.01",
                     "1000000000",
                     true,
                     "9999999999999999999",
                     "",
                     {},
                     "1e+09",
                     "0.01",
                     "1e+09"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Solenoid, CoreSwitchShowsPermeabilityAndPicture) {
    passive_test::PhoneIdiom restore;
    for (const auto idiom : {uikit::UserInterfaceIdiom::Phone, uikit::UserInterfaceIdiom::Pad}) {
        uikit::Device::current().setUserInterfaceIdiom(idiom);
        auto screen = passive_test::makeScreen<QRTXSolenoid>("QRTXSolenoid");
        ASSERT_NE(screen, nullptr);
        const std::string prefix = idiom == uikit::UserInterfaceIdiom::Pad ? "iPad_" : "";
        EXPECT_TRUE(screen->textFieldMu->isHidden());
        screen->switchCore->toggle();
        EXPECT_FALSE(screen->textFieldMu->isHidden());
        EXPECT_FALSE(screen->labelMu->isHidden());
        ASSERT_NE(screen->imageMain->image(), nullptr);
        EXPECT_EQ(screen->imageMain->image()->name(), prefix + "solenoid_1.png");
        EXPECT_EQ(screen->labelLres->text(), "L=9.8696 mH");
        screen->switchCore->toggle();
        EXPECT_TRUE(screen->textFieldMu->isHidden());
        EXPECT_TRUE(screen->labelMu->isHidden());
        EXPECT_EQ(screen->imageMain->image()->name(), prefix + "solenoid_0.png");
        EXPECT_EQ(screen->labelLres->text(), "L=9.8696 µH");
        EXPECT_TRUE(screen->unconnectedOutlets().empty());
    }
}

}  // namespace
