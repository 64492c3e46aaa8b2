#include "calculators/passive/qrtx_reactive_l.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_one_test_support.h"

namespace {

using passive_test::Shown;

struct Typed {
    std::string text;
    int64_t segment;
};

struct ReactiveLCase {
    const char* name;
    int64_t goal;  // 0 f, 1 L, 2 XL
    Typed freq, inductance, reactance;
    Shown shownFreq, shownInductance, shownReactance;
    std::vector<std::string> alerts;
    friend void PrintTo(const ReactiveLCase& c, std::ostream* out) { *out << c.name; }
};

class ReactiveLTest : public ::testing::TestWithParam<ReactiveLCase> {
protected:
    void SetUp() override {
        screen = passive_test::makeScreen<QRTXReactiveL>("QRTXReactiveL");
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }

    std::shared_ptr<QRTXReactiveL> screen;
};

TEST_P(ReactiveLTest, ComputesShowsAndReports) {
    const ReactiveLCase& c = GetParam();
    screen->selectorGoal->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::put(*screen->textEditFreq, c.freq.text);
    passive_test::pick(*screen->selectorFreq, c.freq.segment);
    passive_test::put(*screen->textEditInductiv, c.inductance.text);
    passive_test::pick(*screen->selectorIductiv, c.inductance.segment);
    passive_test::put(*screen->textEditXL, c.reactance.text);
    passive_test::pick(*screen->selectorXL, c.reactance.segment);
    passive_test::enter(*screen->textEditFreq, c.freq.text);

    EXPECT_EQ((Shown{screen->textEditFreq->text(), screen->selectorFreq->selectedSegmentIndex(), screen->labelFreqMult->text()}), c.shownFreq);
    EXPECT_EQ((Shown{screen->textEditInductiv->text(), screen->selectorIductiv->selectedSegmentIndex(), screen->labelInductivMult->text()}), c.shownInductance);
    EXPECT_EQ((Shown{screen->textEditXL->text(), screen->selectorXL->selectedSegmentIndex(), screen->labelXlMult->text()}), c.shownReactance);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kShort = "The inductivity can't be ZERO! It's shortcut!";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactiveLTest,
    ::testing::Values(
        ReactiveLCase{"KilohertzMillihenry", 2, {"1", 1}, {"1", 2}, {"", 0}, {"1", 1, "kHz"}, {"1", 2, "mH"}, {"6.28319", 1, "Ω"}, {}},
        ReactiveLCase{"ZeroReactanceGivesZeroFrequency", 0, {"", 0}, {"1", 2}, {"0", 1}, {"0", 0, "Hz"}, {"1", 2, "mH"}, {"0", 1, "Ω"}, {}},
        ReactiveLCase{"EmptyInductanceForF", 0, {"", 0}, {"", 2}, {"1", 1}, {"159.155", 3, "GHz"}, {"0.001", 0, "nH"}, {"1", 1, "Ω"}, {kShort}},
        ReactiveLCase{"EmptyFrequencyForL", 1, {"", 1}, {"", 0}, {"1", 1}, {"0.001", 0, "Hz"}, {"159.155", 3, "H"}, {"1", 1, "Ω"}, {kDC}},
        ReactiveLCase{"ZeroFrequencyUncheckedForXL", 2, {"0", 1}, {"1", 2}, {"", 0}, {"0", 0, "Hz"}, {"1", 2, "mH"}, {"0", 1, "Ω"}, {}},
        ReactiveLCase{"KilohenriesStayInHenries", 2, {"1", 0}, {"2000", 3}, {"", 0}, {"1", 0, "Hz"}, {"2000", 3, "H"}, {"12.5664", 2, "kΩ"}, {}},
        ReactiveLCase{"InductanceFromFAndXL", 1, {"1", 1}, {"", 0}, {"6.283", 1}, {"1", 1, "kHz"}, {"999.971", 1, "µH"}, {"6.283", 1, "Ω"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReactiveL, GoalStylesFollowTheSelector) {
    auto screen = passive_test::makeScreen<QRTXReactiveL>("QRTXReactiveL");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textEditXL->text(), "6.28319");  // computed at load
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    const std::pair<uikit::TextField*, uikit::SegmentedControl*> byGoal[] = {
        {screen->textEditFreq.get(), screen->selectorFreq.get()},
        {screen->textEditInductiv.get(), screen->selectorIductiv.get()},
        {screen->textEditXL.get(), screen->selectorXL.get()}};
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

}  // namespace
