#include "calculators/passive/qrtx_reactive_l.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using ReactiveL = goal_test::SceneTest<QRTXReactiveL, "QRTXReactiveL">;
using ReactiveLTest = goal_test::CaseTest<QRTXReactiveL, "QRTXReactiveL">;

// Where the cases find the goal selector (0 f, 1 L, 2 XL) and the rows, and how a person ends
// the editing.
const goal_test::Layout<QRTXReactiveL> kLayout{
    .goal = &QRTXReactiveL::selectorGoal,
    .rows = {{&QRTXReactiveL::textEditFreq, &QRTXReactiveL::selectorFreq, &QRTXReactiveL::labelFreqMult},
             {&QRTXReactiveL::textEditInductiv, &QRTXReactiveL::selectorIductiv, &QRTXReactiveL::labelInductivMult},
             {&QRTXReactiveL::textEditXL, &QRTXReactiveL::selectorXL, &QRTXReactiveL::labelXlMult}},
    .retypeOrder = {0, 1, 2}};

TEST_P(ReactiveLTest, ComputesShowsAndReports) { goal_test::check(*screen, kLayout, GetParam()); }

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kShort = "The inductivity can't be ZERO! It's shortcut!";

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"KilohertzMillihenry", 2, {{"1", 1}, {"1", 2}, {}}, {{"1", 1, "kHz"}, {"1", 2, "mH"}, {"6.28319", 1, "Ω"}}},
    {"ZeroReactanceGivesZeroFrequency", 0, {{}, {"1", 2}, {"0", 1}}, {{"0", 0, "Hz"}, {"1", 2, "mH"}, {"0", 1, "Ω"}}},
    {"EmptyInductanceForF",
     0,
     {{}, {"", 2}, {"1", 1}},
     {{"159.155", 3, "GHz"}, {"0.001", 0, "nH"}, {"1", 1, "Ω"}},
     "",
     {kShort}},
    {"EmptyFrequencyForL",
     1,
     {{"", 1}, {}, {"1", 1}},
     {{"0.001", 0, "Hz"}, {"159.155", 3, "H"}, {"1", 1, "Ω"}},
     "",
     {kDC}},
    {"ZeroFrequencyUncheckedForXL", 2, {{"0", 1}, {"1", 2}, {}}, {{"0", 0, "Hz"}, {"1", 2, "mH"}, {"0", 1, "Ω"}}},
    {"KilohenriesStayInHenries",
     2,
     {{"1", 0}, {"2000", 3}, {}},
     {{"1", 0, "Hz"}, {"2000", 3, "H"}, {"12.5664", 2, "kΩ"}}},
    {"InductanceFromFAndXL",
     1,
     {{"1", 1}, {}, {"6.283", 1}},
     {{"1", 1, "kHz"}, {"999.971", 1, "µH"}, {"6.283", 1, "Ω"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReactiveLTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReactiveL, GoalStylesFollowTheSelector) {
    EXPECT_EQ(screen->textEditXL->text(), "6.28319");  // computed at load
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    passive_test::expectGoalStyles(*screen->selectorGoal,
                                   {{screen->textEditFreq.get(), screen->selectorFreq.get()},
                                    {screen->textEditInductiv.get(), screen->selectorIductiv.get()},
                                    {screen->textEditXL.get(), screen->selectorXL.get()}});
}

}  // namespace
