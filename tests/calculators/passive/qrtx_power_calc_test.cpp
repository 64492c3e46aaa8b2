#include "calculators/passive/qrtx_power_calc.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using PowerCalc = goal_test::SceneTest<QRTXPowerCalc, "QRTXPowerCalc">;
using PowerCalcTest = goal_test::CaseTest<QRTXPowerCalc, "QRTXPowerCalc">;

// Where the cases find the goal selector (0 P, 1 V, 2 I) and the rows, and how a person ends
// the editing.
const goal_test::Layout<QRTXPowerCalc> kLayout{
    .goal = &QRTXPowerCalc::segmentsMain,
    .rows = {{&QRTXPowerCalc::textEditP, &QRTXPowerCalc::segmentsP, &QRTXPowerCalc::labelP},
             {&QRTXPowerCalc::textEditV, &QRTXPowerCalc::segmentsV, &QRTXPowerCalc::labelV},
             {&QRTXPowerCalc::textEditI, &QRTXPowerCalc::segmentsI, &QRTXPowerCalc::labelI}},
    .retypeOrder = {2, 1, 0},
    .result = &QRTXPowerCalc::labelZ,
    .silent = true};

TEST_P(PowerCalcTest, ComputesAndShowsSilently) { goal_test::check(*screen, kLayout, GetParam()); }

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"TwelveVoltsTwoAmps", 0, {{}, {"12", 1}, {"2", 2}}, {{"24", 1, "W"}, {"12", 1, "V"}, {"2", 2, "A"}}, "Z = 6 Ω"},
    {"OneWattOneMilliamp", 1, {{"1", 1}, {}, {"1", 1}}, {{"1", 1, "W"}, {"1", 2, "kV"}, {"1", 1, "mA"}}, "Z = 1 MΩ"},
    {"EmptyCurrentIsOneNanoamp",
     0,
     {{}, {"12", 1}, {"", 2}},
     {{"0", 0, "mW"}, {"12", 1, "V"}, {"0.001", 0, "µA"}},
     "Z = 12000 MΩ"},
    {"SevenDigitPower",
     1,
     {{"1.234567", 2}, {}, {"1", 2}},
     {{"1.235", 2, "kW"}, {"1.235", 2, "kV"}, {"1", 2, "A"}},
     "Z = 1.235 kΩ"},
    {"MegavoltIsTheLimit",
     2,
     {{"1", 3}, {"5000", 2}, {}},
     {{"1", 3, "MW"}, {"1000", 2, "kV"}, {"1", 2, "A"}},
     "Z = 1000 kΩ"},
    {"ZeroPowerIsOneMicrowatt",
     2,
     {{"0", 1}, {"1", 1}, {}},
     {{"0.001", 0, "mW"}, {"1", 1, "V"}, {"1", 0, "µA"}},
     "Z = 1 MΩ"},
    {"SmallestComputedCurrent",
     2,
     {{"0", 0}, {"1000", 2}, {}},
     {{"0.001", 0, "mW"}, {"1000", 2, "kV"}, {"0", 0, "µA"}},
     "Z = 1e+12 MΩ"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PowerCalcTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PowerCalc, WrittenBackPowerIsReadNextTime) {
    screen->segmentsMain->tapSegment(1);
    passive_test::put(*screen->textEditP, "1.234567");
    passive_test::pick(*screen->segmentsP, 2);
    passive_test::enter(*screen->textEditI, "1");
    EXPECT_NEAR(screen->p, 1234.567, 1e-5);  // all 7 digits, plus the lift
    EXPECT_EQ(screen->textEditP->text(), "1.235");
    passive_test::enter(*screen->textEditI, "1");
    EXPECT_NEAR(screen->p, 1235, 1e-5);
}

TEST_F(PowerCalc, GoalStylesFollowTheSelector) {
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditP, screen->segmentsP.get()));
    EXPECT_EQ(screen->textEditP->text(), "24");  // computed at load from the scene's texts
    EXPECT_EQ(screen->labelZ->text(), "Z = 6 Ω");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    passive_test::expectGoalStyles(*screen->segmentsMain, {{screen->textEditP.get(), screen->segmentsP.get()},
                                                           {screen->textEditV.get(), screen->segmentsV.get()},
                                                           {screen->textEditI.get(), screen->segmentsI.get()}});
}

}  // namespace
