#include "calculators/passive/qrtx_reactive_c.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using ReactiveC = goal_test::SceneTest<QRTXReactiveC, "QRTXReactiveC">;
using ReactiveCTest = goal_test::CaseTest<QRTXReactiveC, "QRTXReactiveC">;

// Where the cases find the goal selector (0 f, 1 C, 2 Xc) and the rows, and how a person ends
// the editing.
const goal_test::Layout<QRTXReactiveC> kLayout{
    .goal = &QRTXReactiveC::selectorGoal,
    .rows = {{&QRTXReactiveC::textEditFreq, &QRTXReactiveC::selectorFreq, &QRTXReactiveC::labelFreqMult},
             {&QRTXReactiveC::textEditCapacity, &QRTXReactiveC::selectorCapacity, &QRTXReactiveC::labelCapacMult},
             {&QRTXReactiveC::texEditXC, &QRTXReactiveC::selectorXC, &QRTXReactiveC::labelXcMult}},
    .retypeOrder = {1, 0, 2}};

TEST_P(ReactiveCTest, ComputesShowsAndReports) { goal_test::check(*screen, kLayout, GetParam()); }

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kBreak = "The capacity can't be ZERO! It's break circuit!";
const std::string kShort = "The current can't be ZERO! It's shortcut!";

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"KilohertzMicrofarad", 2, {{"1", 1}, {"1", 2}, {}}, {{"1", 1, "kHz"}, {"1", 2, "µF"}, {"159.155", 1, "Ω"}}},
    {"ZeroReactanceForC",
     1,
     {{"1", 1}, {}, {"0", 1}},
     {{"1", 1, "kHz"}, {"159155", 3, "mF"}, {"0.001", 0, "mΩ"}},
     "",
     {kShort}},
    {"TwoAlertsCapacityFirst",
     2,
     {{"", 1}, {"", 2}, {}},
     {{"0.001", 0, "Hz"}, {"0.001", 0, "pF"}, {"1.59155e+11", 3, "MΩ"}},
     "",
     {kBreak, kDC}},
    {"TwoAlertsReactanceFirst",
     1,
     {{"", 1}, {}, {"", 2}},
     {{"0.001", 0, "Hz"}, {"1.59155e+11", 3, "mF"}, {"0.001", 0, "mΩ"}},
     "",
     {kShort, kDC}},
    {"FrequencyFromCAndXc", 0, {{}, {"1", 2}, {"159.2", 1}}, {{"999.717", 0, "Hz"}, {"1", 2, "µF"}, {"159.2", 1, "Ω"}}},
    {"FrequencyInHertzMovesToKilo",
     2,
     {{"1500", 0}, {"1", 2}, {}},
     {{"1.5", 1, "kHz"}, {"1", 2, "µF"}, {"106.103", 1, "Ω"}}},
    {"HalfHertzStays", 2, {{"0.5", 0}, {"1", 2}, {}}, {{"0.5", 0, "Hz"}, {"1", 2, "µF"}, {"318.31", 2, "kΩ"}}},
    {"TwoFaradsInMillifarads",
     2,
     {{"1", 1}, {"2000", 3}, {}},
     {{"1", 1, "kHz"}, {"2000", 3, "mF"}, {"0.0795775", 0, "mΩ"}}},
    {"PicofaradsMoveToNano", 2, {{"1", 2}, {"4700", 0}, {}}, {{"1", 2, "MHz"}, {"4.7", 1, "nF"}, {"33.8628", 1, "Ω"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReactiveCTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReactiveC, GoalStylesFollowTheSelector) {
    EXPECT_EQ(screen->texEditXC->text(), "159.155");  // computed at load
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    passive_test::expectGoalStyles(*screen->selectorGoal,
                                   {{screen->textEditFreq.get(), screen->selectorFreq.get()},
                                    {screen->textEditCapacity.get(), screen->selectorCapacity.get()},
                                    {screen->texEditXC.get(), screen->selectorXC.get()}});
}

TEST_F(ReactiveC, MultiplierChangeRecomputes) {
    screen->selectorCapacity->tapSegment(1);  // the same 1, now in nF
    EXPECT_EQ(screen->mult_c, -9);
    EXPECT_EQ(screen->texEditXC->text(), "159.155");
    EXPECT_EQ(screen->labelXcMult->text(), "kΩ");
}

}  // namespace
