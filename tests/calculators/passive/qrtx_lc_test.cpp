#include "calculators/passive/qrtx_lc.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using LC = goal_test::SceneTest<QRTXLC, "QRTXLC">;
using LCTest = goal_test::CaseTest<QRTXLC, "QRTXLC">;

// Where the cases find the goal selector (0 f, 1 C, 2 L) and the rows, and how a person ends
// the editing.
const goal_test::Layout<QRTXLC> kLayout{.goal = &QRTXLC::segmentGoal,
                                        .rows = {{&QRTXLC::textEditF, &QRTXLC::segmentF, &QRTXLC::labelFm},
                                                 {&QRTXLC::textEditC, &QRTXLC::segmentC, &QRTXLC::labelCm},
                                                 {&QRTXLC::textEditL, &QRTXLC::segmentL, &QRTXLC::labelLm}},
                                        .retypeOrder = {2, 1, 0},
                                        .silent = true};

TEST_P(LCTest, ComputesAndClampsSilently) { goal_test::check(*screen, kLayout, GetParam()); }

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"MillihenryMicrofarad", 0, {{}, {"1", 2}, {"1", 2}}, {{"5.033", 1, "kHz"}, {"1", 2, "µF"}, {"1", 2, "mH"}}},
    {"MegahertzMicrohenry", 1, {{"1", 2}, {}, {"1", 1}}, {{"1", 2, "MHz"}, {"25.33", 1, "nF"}, {"1", 1, "µH"}}},
    {"EmptyFrequencyIsOneMillihertz",
     1,
     {{"", 2}, {}, {"1", 3}},
     {{"0.001", 0, "Hz"}, {"2.53303e+07", 3, "mF"}, {"1", 3, "H"}}},
    {"FiveFaradsBecomeOne", 0, {{}, {"5000", 3}, {"1", 2}}, {{"5.033", 0, "Hz"}, {"1000", 3, "mF"}, {"1", 2, "mH"}}},
    {"InductanceAboveLimit", 0, {{}, {"1", 0}, {"5000", 3}}, {{"5.033", 1, "kHz"}, {"1", 0, "pF"}, {"1000", 3, "H"}}},
    {"FrequencyAboveLimit", 1, {{"5000", 3}, {}, {"1", 1}}, {{"1000", 3, "GHz"}, {"0", 0, "pF"}, {"1", 1, "µH"}}},
    {"PicofaradsMoveToNano", 2, {{"1", 2}, {"4700", 0}, {}}, {{"1", 2, "MHz"}, {"4.7", 1, "nF"}, {"5.389", 1, "µH"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LCTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LC, GoalStylesFollowTheSelector) {
    EXPECT_EQ(screen->textEditF->text(), "5.033");  // computed at load
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditF, screen->segmentF.get()));
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    passive_test::expectGoalStyles(*screen->segmentGoal, {{screen->textEditF.get(), screen->segmentF.get()},
                                                          {screen->textEditC.get(), screen->segmentC.get()},
                                                          {screen->textEditL.get(), screen->segmentL.get()}});
}

}  // namespace
