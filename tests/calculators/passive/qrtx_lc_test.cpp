#include "calculators/passive/qrtx_lc.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_one_test_support.h"

namespace {

using passive_test::Shown;

struct Typed {
    std::string text;
    int64_t segment;
};

struct LCCase {
    const char* name;
    int64_t goal;  // 0 f, 1 C, 2 L
    Typed f, c, l;
    Shown shownF, shownC, shownL;
    friend void PrintTo(const LCCase& c, std::ostream* out) { *out << c.name; }
};

class LCTest : public ::testing::TestWithParam<LCCase> {
protected:
    void SetUp() override {
        screen = passive_test::makeScreen<QRTXLC>("QRTXLC");
        ASSERT_NE(screen, nullptr);
    }

    std::shared_ptr<QRTXLC> screen;
};

TEST_P(LCTest, ComputesAndClampsSilently) {
    const LCCase& c = GetParam();
    screen->segmentGoal->tapSegment(static_cast<std::size_t>(c.goal));
    passive_test::put(*screen->textEditF, c.f.text);
    passive_test::pick(*screen->segmentF, c.f.segment);
    passive_test::put(*screen->textEditC, c.c.text);
    passive_test::pick(*screen->segmentC, c.c.segment);
    passive_test::put(*screen->textEditL, c.l.text);
    passive_test::pick(*screen->segmentL, c.l.segment);
    passive_test::enter(*screen->textEditL, c.l.text);

    EXPECT_EQ((Shown{screen->textEditF->text(), screen->segmentF->selectedSegmentIndex(), screen->labelFm->text()}), c.shownF);
    EXPECT_EQ((Shown{screen->textEditC->text(), screen->segmentC->selectedSegmentIndex(), screen->labelCm->text()}), c.shownC);
    EXPECT_EQ((Shown{screen->textEditL->text(), screen->segmentL->selectedSegmentIndex(), screen->labelLm->text()}), c.shownL);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LCTest,
    ::testing::Values(
        LCCase{"MillihenryMicrofarad", 0, {"", 0}, {"1", 2}, {"1", 2}, {"5.033", 1, "kHz"}, {"1", 2, "µF"}, {"1", 2, "mH"}},
        LCCase{"MegahertzMicrohenry", 1, {"1", 2}, {"", 0}, {"1", 1}, {"1", 2, "MHz"}, {"25.33", 1, "nF"}, {"1", 1, "µH"}},
        LCCase{"EmptyFrequencyIsOneMillihertz", 1, {"", 2}, {"", 0}, {"1", 3}, {"0.001", 0, "Hz"}, {"2.53303e+07", 3, "mF"}, {"1", 3, "H"}},
        LCCase{"FiveFaradsBecomeOne", 0, {"", 0}, {"5000", 3}, {"1", 2}, {"5.033", 0, "Hz"}, {"1000", 3, "mF"}, {"1", 2, "mH"}},
        LCCase{"InductanceAboveLimit", 0, {"", 0}, {"1", 0}, {"5000", 3}, {"5.033", 1, "kHz"}, {"1", 0, "pF"}, {"1000", 3, "H"}},
        LCCase{"FrequencyAboveLimit", 1, {"5000", 3}, {"", 0}, {"1", 1}, {"1000", 3, "GHz"}, {"0", 0, "pF"}, {"1", 1, "µH"}},
        LCCase{"PicofaradsMoveToNano", 2, {"1", 2}, {"4700", 0}, {"", 0}, {"1", 2, "MHz"}, {"4.7", 1, "nF"}, {"5.389", 1, "µH"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LC, GoalStylesFollowTheSelector) {
    auto screen = passive_test::makeScreen<QRTXLC>("QRTXLC");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textEditF->text(), "5.033");  // computed at load
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditF, screen->segmentF.get()));
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    const std::pair<uikit::TextField*, uikit::SegmentedControl*> byGoal[] = {
        {screen->textEditF.get(), screen->segmentF.get()},
        {screen->textEditC.get(), screen->segmentC.get()},
        {screen->textEditL.get(), screen->segmentL.get()}};
    for (std::size_t goal = 0; goal < 3; ++goal) {
        screen->segmentGoal->tapSegment(goal);
        for (std::size_t field = 0; field < 3; ++field) {
            if (field == goal) {
                EXPECT_TRUE(passive_test::hasComputedStyle(*byGoal[field].first, byGoal[field].second)) << goal;
            }
            if (field != goal) {
                EXPECT_TRUE(passive_test::hasInputStyle(*byGoal[field].first, byGoal[field].second)) << goal;
            }
        }
    }
}

}  // namespace
