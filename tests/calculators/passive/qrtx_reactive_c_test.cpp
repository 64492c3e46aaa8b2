#include "calculators/passive/qrtx_reactive_c.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_one_test_support.h"

namespace {

using passive_test::Shown;

struct Typed {
    std::string text;
    int64_t segment;
};

struct ReactiveCCase {
    const char* name;
    int64_t goal;  // 0 f, 1 C, 2 Xc
    Typed freq, capacity, reactance;
    Shown shownFreq, shownCapacity, shownReactance;
    std::vector<std::string> alerts;
    friend void PrintTo(const ReactiveCCase& c, std::ostream* out) { *out << c.name; }
};

class ReactiveCTest : public ::testing::TestWithParam<ReactiveCCase> {
protected:
    void SetUp() override {
        screen = passive_test::makeScreen<QRTXReactiveC>("QRTXReactiveC");
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }

    std::shared_ptr<QRTXReactiveC> screen;
};

TEST_P(ReactiveCTest, ComputesShowsAndReports) {
    const ReactiveCCase& c = GetParam();
    screen->selectorGoal->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::put(*screen->textEditFreq, c.freq.text);
    passive_test::pick(*screen->selectorFreq, c.freq.segment);
    passive_test::put(*screen->textEditCapacity, c.capacity.text);
    passive_test::pick(*screen->selectorCapacity, c.capacity.segment);
    passive_test::put(*screen->texEditXC, c.reactance.text);
    passive_test::pick(*screen->selectorXC, c.reactance.segment);
    passive_test::enter(*screen->textEditCapacity, c.capacity.text);

    EXPECT_EQ((Shown{screen->textEditFreq->text(), screen->selectorFreq->selectedSegmentIndex(), screen->labelFreqMult->text()}), c.shownFreq);
    EXPECT_EQ((Shown{screen->textEditCapacity->text(), screen->selectorCapacity->selectedSegmentIndex(), screen->labelCapacMult->text()}), c.shownCapacity);
    EXPECT_EQ((Shown{screen->texEditXC->text(), screen->selectorXC->selectedSegmentIndex(), screen->labelXcMult->text()}), c.shownReactance);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kBreak = "The capacity can't be ZERO! It's break circuit!";
const std::string kShort = "The current can't be ZERO! It's shortcut!";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactiveCTest,
    ::testing::Values(
        ReactiveCCase{"KilohertzMicrofarad", 2, {"1", 1}, {"1", 2}, {"", 0}, {"1", 1, "kHz"}, {"1", 2, "µF"}, {"159.155", 1, "Ω"}, {}},
        ReactiveCCase{"ZeroReactanceForC", 1, {"1", 1}, {"", 0}, {"0", 1}, {"1", 1, "kHz"}, {"159155", 3, "mF"}, {"0.001", 0, "mΩ"}, {kShort}},
        ReactiveCCase{"TwoAlertsCapacityFirst", 2, {"", 1}, {"", 2}, {"", 0}, {"0.001", 0, "Hz"}, {"0.001", 0, "pF"}, {"1.59155e+11", 3, "MΩ"}, {kBreak, kDC}},
        ReactiveCCase{"TwoAlertsReactanceFirst", 1, {"", 1}, {"", 0}, {"", 2}, {"0.001", 0, "Hz"}, {"1.59155e+11", 3, "mF"}, {"0.001", 0, "mΩ"}, {kShort, kDC}},
        ReactiveCCase{"FrequencyFromCAndXc", 0, {"", 0}, {"1", 2}, {"159.2", 1}, {"999.717", 0, "Hz"}, {"1", 2, "µF"}, {"159.2", 1, "Ω"}, {}},
        ReactiveCCase{"FrequencyInHertzMovesToKilo", 2, {"1500", 0}, {"1", 2}, {"", 0}, {"1.5", 1, "kHz"}, {"1", 2, "µF"}, {"106.103", 1, "Ω"}, {}},
        ReactiveCCase{"HalfHertzStays", 2, {"0.5", 0}, {"1", 2}, {"", 0}, {"0.5", 0, "Hz"}, {"1", 2, "µF"}, {"318.31", 2, "kΩ"}, {}},
        ReactiveCCase{"TwoFaradsInMillifarads", 2, {"1", 1}, {"2000", 3}, {"", 0}, {"1", 1, "kHz"}, {"2000", 3, "mF"}, {"0.0795775", 0, "mΩ"}, {}},
        ReactiveCCase{"PicofaradsMoveToNano", 2, {"1", 2}, {"4700", 0}, {"", 0}, {"1", 2, "MHz"}, {"4.7", 1, "nF"}, {"33.8628", 1, "Ω"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReactiveC, GoalStylesFollowTheSelector) {
    auto screen = passive_test::makeScreen<QRTXReactiveC>("QRTXReactiveC");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->texEditXC->text(), "159.155");  // computed at load
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    const std::pair<uikit::TextField*, uikit::SegmentedControl*> byGoal[] = {
        {screen->textEditFreq.get(), screen->selectorFreq.get()},
        {screen->textEditCapacity.get(), screen->selectorCapacity.get()},
        {screen->texEditXC.get(), screen->selectorXC.get()}};
    for (std::size_t goal = 0; goal < 3; ++goal) {
        screen->selectorGoal->tapSegment(goal);
        for (std::size_t field = 0; field < 3; ++field) {
            if (field == goal) {
                EXPECT_TRUE(passive_test::hasComputedStyle(*byGoal[field].first, byGoal[field].second)) << goal;
            }
            if (field != goal) {
                EXPECT_TRUE(passive_test::hasInputStyle(*byGoal[field].first, byGoal[field].second)) << goal;
            }
        }
    }
    uikit::AlertView::discardAllForTesting();
}

TEST(ReactiveC, MultiplierChangeRecomputes) {
    auto screen = passive_test::makeScreen<QRTXReactiveC>("QRTXReactiveC");
    ASSERT_NE(screen, nullptr);
    screen->selectorCapacity->tapSegment(1);  // the same 1, now in nF
    EXPECT_EQ(screen->mult_c, -9);
    EXPECT_EQ(screen->texEditXC->text(), "159.155");
    EXPECT_EQ(screen->labelXcMult->text(), "kΩ");
}

}  // namespace
