#include "calculators/passive/qrtx_parallel_resistors.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/goal_screen_test.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using ParallelResistors = goal_test::SceneTest<QRTXParallelResistors, "QRTXParallelResistors">;
using ParallelResistorsTest = goal_test::CaseTest<QRTXParallelResistors, "QRTXParallelResistors">;

// Where the cases find the goal selector (0 Rr, 1 R1, 2 R2) and the rows, and how a person ends
// the editing. The edit of any field recomputes the goal.
const goal_test::Layout<QRTXParallelResistors> kLayout{
    .goal = &QRTXParallelResistors::selectorGoal,
    .rows =
        {{&QRTXParallelResistors::textEditR1, &QRTXParallelResistors::segmentR1, &QRTXParallelResistors::labelR1Mult},
         {&QRTXParallelResistors::textEditR2, &QRTXParallelResistors::segmentR2, &QRTXParallelResistors::labelR2Mult},
         {&QRTXParallelResistors::textEditRr, &QRTXParallelResistors::segmentRr, &QRTXParallelResistors::labelRrMult}},
    .retypeOrder = {0, 1, 2}};

TEST_P(ParallelResistorsTest, ComputesShowsAndReports) { goal_test::check(*screen, kLayout, GetParam()); }

const std::string kR1Zero = "R1 can't be ZERO", kR2Zero = "R2 can't be ZERO", kRrZero = "Rr can't be ZERO";

// Each case: its name, the goal, what is typed and what is shown by row ({} leaves a row
// empty), then the result line and the alerts where the case has them.
const goal_test::Case kCases[] = {
    {"R1Zero", 0, {{"0", 1}, {"1", 2}, {}}, {{"0.001", 0, "mΩ"}, {"1", 2, "kΩ"}, {"0.001", 0, "mΩ"}}, "", {kR1Zero}},
    {"R1InOhmsMovesToKilo", 0, {{"4700", 1}, {"4.7", 2}, {}}, {{"4.7", 2, "kΩ"}, {"4.7", 2, "kΩ"}, {"2.35", 2, "kΩ"}}},
    {"EqualMilliohms", 0, {{"1", 0}, {"1", 0}, {}}, {{"1", 0, "mΩ"}, {"1", 0, "mΩ"}, {"0.5", 0, "mΩ"}}},
    {"GigaohmResultInMega",
     0,
     {{"4000", 3}, {"4000", 3}, {}},
     {{"4000", 3, "MΩ"}, {"4000", 3, "MΩ"}, {"2000", 3, "MΩ"}}},
    {"RrNotBelowR2",
     1,
     {{}, {"100", 1}, {"200", 1}},
     {{"9.9", 2, "kΩ"}, {"100", 1, "Ω"}, {"99", 1, "Ω"}},
     "",
     {"Rr can't be more or equal R2"}},
    {"R1FromRrAndR2", 1, {{}, {"2", 2}, {"1", 2}}, {{"2", 2, "kΩ"}, {"2", 2, "kΩ"}, {"1", 2, "kΩ"}}},
    {"RrNotBelowR1",
     2,
     {{"1", 2}, {}, {"1", 2}},
     {{"1", 2, "kΩ"}, {"99", 2, "kΩ"}, {"990", 1, "Ω"}},
     "",
     {"Rr can't be more or equal R1"}},
    {"ThreeAlertsFromOneComputation",
     1,
     {{}, {}, {}},
     {{"0.099", 0, "mΩ"}, {"0.001", 0, "mΩ"}, {"0.001", 0, "mΩ"}},
     "",
     {kR2Zero, kRrZero, "Rr can't be more or equal R2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParallelResistorsTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ParallelResistors, ThreeAlertsComeInOrder) {
    screen->selectorGoal->tapSegment(1);
    uikit::AlertView::discardAllForTesting();
    passive_test::put(*screen->textEditR2, "");
    passive_test::enter(*screen->textEditRr, "");
    EXPECT_EQ(passive_test::parameterAlerts(),
              (std::vector<std::string>{kR2Zero, kRrZero, "Rr can't be more or equal R2"}));
    // The computation went on with the limits: R1 is 99 times 1e-6.
    EXPECT_NEAR(screen->r1, 99e-6, 1e-12);
}

TEST_F(ParallelResistors, SnapsToE24AndKeepsTheGoal) {
    screen->selectorGoal->tapSegment(1);
    uikit::AlertView::discardAllForTesting();
    passive_test::put(*screen->textEditR1, "4.8");
    passive_test::pick(*screen->segmentR1, 2);
    passive_test::put(*screen->textEditR2, "9.3");
    passive_test::pick(*screen->segmentR2, 2);
    screen->performSelector("nominazeE24:", nullptr);
    EXPECT_EQ(screen->textEditR1->text(), "4.7");
    EXPECT_EQ(screen->textEditR2->text(), "9.1");
    EXPECT_EQ(screen->textEditRr->text(), "3.099");  // 4.7 k || 9.1 k
    EXPECT_EQ(screen->labelRrMult->text(), "kΩ");
    EXPECT_EQ(screen->selectorGoal->selectedSegmentIndex(), 1);
    // The styles of goal 1 stay: R1 is still the computed field.
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditR1, screen->segmentR1.get()));
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

TEST_F(ParallelResistors, GoalStylesFollowTheSelector) {
    passive_test::expectGoalStyles(*screen->selectorGoal, {{screen->textEditRr.get(), screen->segmentRr.get()},
                                                           {screen->textEditR1.get(), screen->segmentR1.get()},
                                                           {screen->textEditR2.get(), screen->segmentR2.get()}});
}

TEST_F(ParallelResistors, OpensWithTheCombinedValueOfTheSceneTexts) {
    EXPECT_EQ(screen->textEditRr->text(), "500");
    EXPECT_EQ(screen->labelRrMult->text(), "Ω");
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditRr, screen->segmentRr.get()));
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

}  // namespace
