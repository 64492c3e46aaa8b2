#include "calculators/active/qrtx_lm317_current.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::parameterAlerts;
using passive_test::Shown;
using passive_test::Typed;

struct SourceCase {
    const char* name;
    int64_t goal;
    Typed i, r;
    Shown shownI, shownR;
    std::string dissipation;
    std::vector<std::string> alerts;
    friend void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }
};

class CurrentSource : public passive_test::ScreenTest<QRTXLM317Current> {
protected:
    CurrentSource() : ScreenTest("QRTXLM317Current") {}
    Shown shownI() const { return passive_test::shown(*screen->textEditIout, *screen->segmentIout, *screen->labelIm); }
    Shown shownR() const { return passive_test::shown(*screen->textEditR1, *screen->segmentR1, *screen->labelRm); }
};

class CurrentSourceCases : public CurrentSource, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(CurrentSourceCases, ComputesShowsAndReports) {
    const SourceCase& c = GetParam();
    screen->segmentGoal->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::type(*screen->textEditIout, *screen->segmentIout, c.i);
    passive_test::type(*screen->textEditR1, *screen->segmentR1, c.r);
    passive_test::enter(*(c.goal == 0 ? screen->textEditIout : screen->textEditR1), c.goal == 0 ? c.i.text : c.r.text);
    EXPECT_EQ(shownI(), c.shownI);
    EXPECT_EQ(shownR(), c.shownR);
    EXPECT_EQ(screen->labelPrdiss->text(), c.dissipation);
    EXPECT_EQ(parameterAlerts(), c.alerts);
}

const std::string kTooMuch = "Current can't be great than 5A", kTooLittle = "Current can't be lower than 1µA";
const std::string kRLow = "Resistor can't be lower than 0.25Ω";

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentSourceCases,
    ::testing::Values(
        SourceCase{"R100mA", 0, {"100", 0}, {"1", 0}, {"100", 0, "mA"}, {"12.5", 0, "Ω"}, "0.125", {}},
        // The parser lifts a typed 5 just above the limit.
        SourceCase{"R5A", 0, {"5", 1}, {"1", 0}, {"5", 1, "A"}, {"0.25", 0, "Ω"}, "6.25", {kTooMuch}},
        SourceCase{"R10A", 0, {"10", 1}, {"1", 0}, {"5", 1, "A"}, {"0.25", 0, "Ω"}, "6.25", {kTooMuch}},
        SourceCase{"RZeroCurrent", 0, {"0", 0}, {"1", 0}, {"0.001", 0, "mA"}, {"1250", 1, "kΩ"}, "0", {kTooLittle}},
        SourceCase{"I0p1Ohm", 1, {"1", 0}, {"0.1", 0}, {"5", 1, "A"}, {"0.25", 0, "Ω"}, "6.25", {kRLow}},
        SourceCase{"I2000kOhm", 1, {"1", 0}, {"2000", 1}, {"0.001", 0, "mA"}, {"1000", 1, "kΩ"}, "0", {}},
        SourceCase{"I1k", 1, {"1", 0}, {"1", 1}, {"1.25", 0, "mA"}, {"1", 1, "kΩ"}, "0.002", {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CurrentSource, OwnGoalStyles) {
    for (const int64_t goal : {1, 0}) {
        screen->segmentGoal->tapSegment(static_cast<std::size_t>(goal));
        uikit::TextField& computed = goal == 0 ? *screen->textEditR1 : *screen->textEditIout;
        uikit::TextField& input = goal == 0 ? *screen->textEditIout : *screen->textEditR1;
        uikit::SegmentedControl& computedMult = goal == 0 ? *screen->segmentR1 : *screen->segmentIout;
        uikit::SegmentedControl& inputMult = goal == 0 ? *screen->segmentIout : *screen->segmentR1;
        EXPECT_FALSE(computed.isEnabled());
        EXPECT_EQ(computed.textColor(), graphics::Color::gray());
        EXPECT_EQ(computed.borderStyle(), uikit::TextBorderStyle::RoundedRect);  // the border stays
        EXPECT_TRUE(input.isEnabled());
        EXPECT_EQ(input.textColor(), graphics::Color::black());
        EXPECT_FALSE(computedMult.isEnabled());
        EXPECT_EQ(computedMult.backgroundColor(), graphics::Color::whiteColor());
        EXPECT_TRUE(inputMult.isEnabled());
        EXPECT_EQ(inputMult.backgroundColor(), graphics::Color::clear());
    }
}

TEST_F(CurrentSource, UnitChangeRecomputesAndRotationAllowsUpsideDown) {
    passive_test::put(*screen->textEditIout, "1");
    screen->segmentIout->tapSegment(1);
    EXPECT_EQ(shownR(), (Shown{"1.25", 0, "Ω"}));
    EXPECT_TRUE(screen->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::PortraitUpsideDown));
    EXPECT_FALSE(screen->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::LandscapeLeft));
}

}  // namespace
