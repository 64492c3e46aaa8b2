#include "calculators/active/qrtx_lm317.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::enter;
using passive_test::parameterAlerts;
using passive_test::put;
using passive_test::Shown;
using passive_test::Typed;

// What the user types, with the goal picked first.
struct Given {
    int64_t goal;
    std::string vin, vout;
    Typed r1, r2;
};

// What the screen shows afterwards.
struct Expected {
    std::string vin, vout;
    Shown r1, r2;
    bool voutRed;
    std::vector<std::string> alerts;
};

struct RegulatorCase {
    const char* name;
    Given given;
    Expected expected;
    friend void PrintTo(const RegulatorCase& c, std::ostream* out) { *out << c.name; }
};

class Regulator : public passive_test::ScreenTest<QRTXLM317> {
protected:
    Regulator() : ScreenTest("QRTXLM317") {}

    void selectGoal(int64_t goal) {
        screen->selectorGoal->tapSegment(static_cast<std::size_t>(goal));
        uikit::AlertView::discardAllForTesting();
    }
    void typeAll(const std::string& vin, const std::string& vout, const Typed& r1, const Typed& r2) {
        put(*screen->textEditVin, vin);
        put(*screen->textEdiVout, vout);
        passive_test::type(*screen->textEditR1, *screen->segmentR1, r1);
        passive_test::type(*screen->textEditR2, *screen->segmentR2, r2);
    }
    Shown shownR1() const { return passive_test::shown(*screen->textEditR1, *screen->segmentR1, *screen->labelR1Mult); }
    Shown shownR2() const { return passive_test::shown(*screen->textEditR2, *screen->segmentR2, *screen->labelR2Mult); }
    bool voutRed() const { return screen->textEdiVout->textColor() == graphics::Color::redColor(); }
};

class RegulatorCases : public Regulator, public ::testing::WithParamInterface<RegulatorCase> {};

TEST_P(RegulatorCases, ComputesShowsAndReports) {
    const Given& given = GetParam().given;
    const Expected& expected = GetParam().expected;
    selectGoal(given.goal);
    typeAll(given.vin, given.vout, given.r1, given.r2);
    enter(*screen->textEditVin, given.vin);
    EXPECT_EQ(screen->textEditVin->text(), expected.vin);
    EXPECT_EQ(screen->textEdiVout->text(), expected.vout);
    EXPECT_EQ(shownR1(), expected.r1);
    EXPECT_EQ(shownR2(), expected.r2);
    EXPECT_EQ(voutRed(), expected.voutRed);
    EXPECT_EQ(parameterAlerts(), expected.alerts);
}

const std::string kR1Zero = "R1 can't be ZERO!", kR2Zero = "R2 can't be ZERO!";
const std::string kVoutFloor = "Vout can't be less than 1.25V!", kVoutCeiling = "Vout must be less than Vin - 1.5V";
const std::string kVinFloor = "Vin can't be less than 2V!", kVinCeiling = "Vin can't be more than 30V!";
const std::string kVoutAlwaysAboveFloor = "In this configuration Vout is always not less than 1.25V!";

const RegulatorCase kCases[] = {
    {"Vout5", {0, "12", "", {"240", 0}, {"720", 0}}, {"12", "5", {"240", 0, "Ω"}, {"720", 0, "Ω"}, false, {}}},
    {"VoutHeldUnderVin", {0, "5", "", {"240", 0}, {"1", 1}}, {"5", "3.75", {"240", 0, "Ω"}, {"1", 1, "kΩ"}, true, {}}},
    {"VinLowEndsAtTheFloor",
     {0, "2.2", "", {"240", 0}, {"720", 0}},
     {"2.2", "1.25", {"240", 0, "Ω"}, {"720", 0, "Ω"}, true, {kVoutAlwaysAboveFloor}}},
    {"Vin30Stays", {0, "30", "", {"240", 0}, {"720", 0}}, {"30", "5", {"240", 0, "Ω"}, {"720", 0, "Ω"}, false, {}}},
    {"Vin31",
     {0, "31", "", {"240", 0}, {"720", 0}},
     {"30", "5", {"240", 0, "Ω"}, {"720", 0, "Ω"}, false, {kVinCeiling}}},
    {"Vin1",
     {0, "1", "", {"240", 0}, {"720", 0}},
     {"2", "1.25", {"240", 0, "Ω"}, {"720", 0, "Ω"}, true, {kVinFloor, kVoutAlwaysAboveFloor}}},
    {"ZeroResistors",
     {0, "12", "", {"0", 1}, {"", 0}},
     {"12", "2.5", {"0.001", 0, "Ω"}, {"0.001", 0, "Ω"}, false, {kR1Zero, kR2Zero}}},
    {"MegaohmShownInKilo",
     {0, "12", "", {"2200000", 0}, {"1500", 1}},
     {"12", "2.102", {"2200", 1, "kΩ"}, {"1500", 1, "kΩ"}, false, {}}},
    {"R1FromVout", {1, "12", "5", {"", 0}, {"720", 0}}, {"12", "5", {"240", 0, "Ω"}, {"720", 0, "Ω"}, false, {}}},
    {"R1VoutBelowFloor",
     {1, "12", "1", {"", 0}, {"1", 1}},
     {"12", "1.251", {"1250", 1, "kΩ"}, {"1", 1, "kΩ"}, false, {kVoutFloor}}},
    {"R1VoutAtCeiling",
     {1, "10", "9", {"", 0}, {"1", 1}},
     {"10", "8.5", {"172.414", 0, "Ω"}, {"1", 1, "kΩ"}, false, {kVoutCeiling}}},
    {"R2VoutAtCeilingSilently",
     {2, "10", "9", {"1", 1}, {"", 0}},
     {"10", "8.5", {"1", 1, "kΩ"}, {"5.8", 1, "kΩ"}, false, {}}},
    {"R2ZeroR1",
     {2, "12", "5", {"0", 0}, {"", 0}},
     {"12", "5", {"0.001", 0, "Ω"}, {"0.003", 0, "Ω"}, false, {kR1Zero}}},
    // No output fits an input under 2.751 V: the floor holds and the resistor stays finite.
    {"R1NoOutputFits",
     {1, "2.5", "2", {"", 0}, {"1", 1}},
     {"2.5", "1.251", {"1250", 1, "kΩ"}, {"1", 1, "kΩ"}, false, {kVoutCeiling}}},
    {"R2NoOutputFits",
     {2, "2.5", "2", {"1", 1}, {"", 0}},
     {"2.5", "1.251", {"1", 1, "kΩ"}, {"0.8", 0, "Ω"}, false, {kVoutCeiling}}},
    {"R1Vin275",
     {1, "2.75", "5", {"", 0}, {"1", 1}},
     {"2.75", "1.251", {"1250", 1, "kΩ"}, {"1", 1, "kΩ"}, false, {kVoutCeiling}}},
    {"R1BothVoutLimits",
     {1, "2", "0.5", {"", 0}, {"1", 1}},
     {"2", "1.251", {"1250", 1, "kΩ"}, {"1", 1, "kΩ"}, false, {kVoutFloor, kVoutCeiling}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RegulatorCases, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Regulator, RatioLabelAndSliderFollowTheDivider) {
    typeAll("12", "", {"240", 0}, {"720", 0});
    enter(*screen->textEditR1, "240");
    EXPECT_EQ(screen->labelR1R2->text(), "R2 / (R1 + R2) = 0.75");
    EXPECT_FLOAT_EQ(screen->sliderRR->value(), 0.75f);
}

TEST_F(Regulator, SliderMovesTheRatioAtAFixedTotal) {
    typeAll("12", "", {"240", 0}, {"720", 0});
    enter(*screen->textEditR1, "240");
    screen->sliderRR->slideTo(0.5);
    EXPECT_EQ(shownR1(), (Shown{"480", 0, "Ω"}));
    EXPECT_EQ(shownR2(), (Shown{"480", 0, "Ω"}));
    EXPECT_EQ(screen->textEdiVout->text(), "2.5");
    EXPECT_TRUE(parameterAlerts().empty());
}

TEST_F(Regulator, SliderAtOneStepsBackFromTheCeiling) {
    typeAll("12", "", {"240", 0}, {"720", 0});
    enter(*screen->textEditR1, "240");
    uikit::AlertView::discardAllForTesting();
    screen->sliderRR->slideTo(1);
    EXPECT_EQ(shownR1(), (Shown{"0.001", 0, "Ω"}));
    EXPECT_EQ(parameterAlerts(), std::vector<std::string>{kR1Zero});
    EXPECT_EQ(screen->textEdiVout->text(), "10.75");
    EXPECT_TRUE(voutRed());
    EXPECT_NEAR(screen->sliderRR->value(), 0.99, 1e-6);
}

TEST_F(Regulator, SnapRecomputesVoutAndKeepsTheGoal) {
    for (const int64_t goal : {1, 2}) {
        selectGoal(goal);
        typeAll("12", "3", {"4.75", 1}, {"9.3", 1});
        screen->nominazeE24(nullptr);
        EXPECT_EQ(shownR1(), (Shown{"4.7", 1, "kΩ"})) << goal;
        EXPECT_EQ(shownR2(), (Shown{"9.1", 1, "kΩ"})) << goal;
        EXPECT_EQ(screen->textEdiVout->text(), "3.67") << goal;  // 1.25 × 13.8 / 4.7
        EXPECT_EQ(screen->selectorGoal->selectedSegmentIndex(), goal);
        EXPECT_TRUE(passive_test::hasComputedStyle(goal == 1 ? *screen->textEditR1 : *screen->textEditR2,
                                                   goal == 1 ? screen->segmentR1.get() : screen->segmentR2.get()));
    }
}

TEST_F(Regulator, GoalStylesAndTheSlider) {
    // The scene starts in the first goal's styles.
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEdiVout, nullptr));
    EXPECT_TRUE(passive_test::hasInputStyle(*screen->textEditR1, screen->segmentR1.get()));
    EXPECT_TRUE(screen->sliderRR->isEnabled());
    passive_test::expectGoalStyles(*screen->selectorGoal, {{screen->textEdiVout.get(), nullptr},
                                                           {screen->textEditR1.get(), screen->segmentR1.get()},
                                                           {screen->textEditR2.get(), screen->segmentR2.get()}});
    EXPECT_FALSE(screen->sliderRR->isEnabled());
    screen->selectorGoal->tapSegment(0);
    EXPECT_TRUE(screen->sliderRR->isEnabled());
    EXPECT_TRUE(passive_test::hasInputStyle(*screen->textEditVin, nullptr));
}

TEST_F(Regulator, KeyboardCloseLeavesVinFocused) {
    screen->textEditVin->becomeFirstResponder();
    screen->keyboardClose(nullptr);
    EXPECT_TRUE(screen->textEditVin->isFirstResponder());
}

}  // namespace
