#include "calculators/passive/qrtx_ohms_law.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using OhmsLaw = goal_test::SceneTest<QRTXOhmsLaw, "QRTXOhmsLaw">;
using OhmsLawTest = goal_test::CaseTest<QRTXOhmsLaw, "QRTXOhmsLaw">;

// Where the cases find the goal selector (0 I, 1 V, 2 R) and the rows, and how a person ends
// the editing.
const goal_test::Layout<QRTXOhmsLaw> kLayout{
    .goal = &QRTXOhmsLaw::selectorCalc,
    .rows = {{&QRTXOhmsLaw::textEditCurrent, &QRTXOhmsLaw::selectorCurrentMult, &QRTXOhmsLaw::labelCurrentMult},
             {&QRTXOhmsLaw::textEditVoltage, &QRTXOhmsLaw::selectorVoltageMult, &QRTXOhmsLaw::labelVoltageMult},
             {&QRTXOhmsLaw::textEditResist, &QRTXOhmsLaw::selectorResistMult, &QRTXOhmsLaw::labelResistMult}},
    .retypeOrder = {1, 0, 2},
    .result = &QRTXOhmsLaw::labelPower};

TEST_P(OhmsLawTest, ComputesShowsAndReports) { goal_test::check(*screen, kLayout, GetParam()); }

const std::string kShort = "The resistance can't be ZERO! It's shortcut!";
const std::string kBreak = "The current can't be ZERO! It's break circuit!";

// A current so small (1e-316 A) that V / I overflows.
const std::string kTinyCurrent = "0." + std::string(318, '0') + "1";

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"EmptyResistanceForI",
     0,
     {{}, {"12", 2}, {"", 2}},
     {{"12000", 3, "kA"}, {"12", 2, "V"}, {"0.001", 0, "mΩ"}},
     "P= 144MWatt",
     {kShort}},
    {"EmptyResistanceForV",
     1,
     {{"2", 2}, {}, {"", 1}},
     {{"2", 2, "A"}, {"2", 0, "µV"}, {"0.001", 0, "mΩ"}},
     "P= 4µWatt",
     {kShort}},
    {"ZeroCurrentForR",
     2,
     {{"0", 2}, {"12", 2}, {}},
     {{"1", 0, "µA"}, {"12", 2, "V"}, {"12", 3, "MΩ"}},
     "P= 12µWatt",
     {kBreak}},
    {"ResistanceMovesToKilo",
     0,
     {{}, {"12", 2}, {"4700", 1}},
     {{"2.553", 1, "mA"}, {"12", 2, "V"}, {"4.7", 2, "kΩ"}},
     "P= 30.6383mWatt"},
    {"VoltageFromCurrentAndResistance",
     1,
     {{"1", 2}, {}, {"5", 2}},
     {{"1", 2, "A"}, {"5", 3, "kV"}, {"5", 2, "kΩ"}},
     "P= 5kWatt"},
    {"MegavoltsShownInKilo",
     1,
     {{"1", 3}, {}, {"5", 2}},
     {{"1", 3, "kA"}, {"5000", 3, "kV"}, {"5", 2, "kΩ"}},
     "P= 5000MWatt"},
    {"InputInKilovoltsAboveRange",
     0,
     {{}, {"5000", 3}, {"1", 3}},
     {{"5", 2, "A"}, {"5000", 3, "kV"}, {"1", 3, "MΩ"}},
     "P= 25MWatt"},
    {"TwelveVoltsTwoAmps", 2, {{"2", 2}, {"12", 2}, {}}, {{"2", 2, "A"}, {"12", 2, "V"}, {"6", 1, "Ω"}}, "P= 24Watt"},
    {"NoPower", 0, {{}, {"0", 2}, {"1", 2}}, {{"0", 2, "A"}, {"0", 2, "V"}, {"1", 2, "kΩ"}}, "P= 0Watt"},
    {"TinyCurrentLeavesREmpty",
     2,
     {{kTinyCurrent, 3}, {"12", 2}, {}},
     {{"1e-310", 0, "µA"}, {"12", 2, "V"}, {"", 0, "mΩ"}},
     "P= 0pWatt"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OhmsLawTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OhmsLaw, ChangingAMultiplierRecomputesAtOnce) {
    screen->selectorCalc->tapSegment(0);
    passive_test::enter(*screen->textEditVoltage, "12");
    passive_test::enter(*screen->textEditResist, "1");
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "mA");
    screen->selectorResistMult->tapSegment(3);  // the same 1, now in MΩ
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "µA");
    EXPECT_EQ(screen->labelResistMult->text(), "MΩ");
}

TEST_F(OhmsLaw, OpensWithTheSceneAndComputesNothing) {
    EXPECT_EQ(screen->ohm_current_mult, 0);
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelPower->text(), "P= 144mWatt");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    screen->performSelector("buttonCalculate:", nullptr);
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "mA");
    EXPECT_EQ(screen->labelPower->text(), "P= 144mWatt");
}

TEST_F(OhmsLaw, GoalStylesFollowTheSelector) {
    passive_test::expectGoalStyles(*screen->selectorCalc,
                                   {{screen->textEditCurrent.get(), screen->selectorCurrentMult.get()},
                                    {screen->textEditVoltage.get(), screen->selectorVoltageMult.get()},
                                    {screen->textEditResist.get(), screen->selectorResistMult.get()}});
}

}  // namespace
