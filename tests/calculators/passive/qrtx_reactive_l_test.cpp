#include "calculators/passive/qrtx_reactive_l.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct ReactiveLCase {
    const char* name;
    int64_t goal;  // 0 f, 1 L, 2 XL
    Typed freq, inductance, reactance;
    Shown shownFreq, shownInductance, shownReactance;
    std::vector<std::string> alerts;
    friend void PrintTo(const ReactiveLCase& c, std::ostream* out) { *out << c.name; }
};

class ReactiveL : public passive_test::ScreenTest<QRTXReactiveL> {
protected:
    ReactiveL() : ScreenTest("QRTXReactiveL") {}
};

class ReactiveLTest : public ReactiveL, public ::testing::WithParamInterface<ReactiveLCase> {};

TEST_P(ReactiveLTest, ComputesShowsAndReports) {
    const ReactiveLCase& c = GetParam();
    screen->selectorGoal->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::type(*screen->textEditFreq, *screen->selectorFreq, c.freq);
    passive_test::type(*screen->textEditInductiv, *screen->selectorIductiv, c.inductance);
    passive_test::type(*screen->textEditXL, *screen->selectorXL, c.reactance);
    passive_test::retypeFirstInput(
        {screen->textEditFreq.get(), screen->textEditInductiv.get(), screen->textEditXL.get()});

    EXPECT_EQ(passive_test::shown(*screen->textEditFreq, *screen->selectorFreq, *screen->labelFreqMult), c.shownFreq);
    EXPECT_EQ(passive_test::shown(*screen->textEditInductiv, *screen->selectorIductiv, *screen->labelInductivMult),
              c.shownInductance);
    EXPECT_EQ(passive_test::shown(*screen->textEditXL, *screen->selectorXL, *screen->labelXlMult), c.shownReactance);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kShort = "The inductivity can't be ZERO! It's shortcut!";

INSTANTIATE_TEST_SUITE_P(Cases, ReactiveLTest,
                         ::testing::Values(ReactiveLCase{"KilohertzMillihenry",
                                                         2,
                                                         {"1", 1},
                                                         {"1", 2},
                                                         {"", 0},
                                                         {"1", 1, "kHz"},
                                                         {"1", 2, "mH"},
                                                         {"6.28319", 1, "Ω"},
                                                         {}},
                                           ReactiveLCase{"ZeroReactanceGivesZeroFrequency",
                                                         0,
                                                         {"", 0},
                                                         {"1", 2},
                                                         {"0", 1},
                                                         {"0", 0, "Hz"},
                                                         {"1", 2, "mH"},
                                                         {"0", 1, "Ω"},
                                                         {}},
                                           ReactiveLCase{"EmptyInductanceForF",
                                                         0,
                                                         {"", 0},
                                                         {"", 2},
                                                         {"1", 1},
                                                         {"159.155", 3, "GHz"},
                                                         {"0.001", 0, "nH"},
                                                         {"1", 1, "Ω"},
                                                         {kShort}},
                                           ReactiveLCase{"EmptyFrequencyForL",
                                                         1,
                                                         {"", 1},
                                                         {"", 0},
                                                         {"1", 1},
                                                         {"0.001", 0, "Hz"},
                                                         {"159.155", 3, "H"},
                                                         {"1", 1, "Ω"},
                                                         {kDC}},
                                           ReactiveLCase{"ZeroFrequencyUncheckedForXL",
                                                         2,
                                                         {"0", 1},
                                                         {"1", 2},
                                                         {"", 0},
                                                         {"0", 0, "Hz"},
                                                         {"1", 2, "mH"},
                                                         {"0", 1, "Ω"},
                                                         {}},
                                           ReactiveLCase{"KilohenriesStayInHenries",
                                                         2,
                                                         {"1", 0},
                                                         {"2000", 3},
                                                         {"", 0},
                                                         {"1", 0, "Hz"},
                                                         {"2000", 3, "H"},
                                                         {"12.5664", 2, "kΩ"},
                                                         {}},
                                           ReactiveLCase{"InductanceFromFAndXL",
                                                         1,
                                                         {"1", 1},
                                                         {"", 0},
                                                         {"6.283", 1},
                                                         {"1", 1, "kHz"},
                                                         {"999.971", 1, "µH"},
                                                         {"6.283", 1, "Ω"},
                                                         {}}),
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
