#include "calculators/passive/qrtx_reactive_c.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct ReactiveCCase {
    const char* name;
    int64_t goal;  // 0 f, 1 C, 2 Xc
    Typed freq, capacity, reactance;
    Shown shownFreq, shownCapacity, shownReactance;
    std::vector<std::string> alerts;
    friend void PrintTo(const ReactiveCCase& c, std::ostream* out) { *out << c.name; }
};

class ReactiveC : public passive_test::ScreenTest<QRTXReactiveC> {
protected:
    ReactiveC() : ScreenTest("QRTXReactiveC") {}
};

class ReactiveCTest : public ReactiveC, public ::testing::WithParamInterface<ReactiveCCase> {};

TEST_P(ReactiveCTest, ComputesShowsAndReports) {
    const ReactiveCCase& c = GetParam();
    screen->selectorGoal->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::type(*screen->textEditFreq, *screen->selectorFreq, c.freq);
    passive_test::type(*screen->textEditCapacity, *screen->selectorCapacity, c.capacity);
    passive_test::type(*screen->texEditXC, *screen->selectorXC, c.reactance);
    passive_test::retypeFirstInput(
        {screen->textEditCapacity.get(), screen->textEditFreq.get(), screen->texEditXC.get()});

    EXPECT_EQ(passive_test::shown(*screen->textEditFreq, *screen->selectorFreq, *screen->labelFreqMult), c.shownFreq);
    EXPECT_EQ(passive_test::shown(*screen->textEditCapacity, *screen->selectorCapacity, *screen->labelCapacMult),
              c.shownCapacity);
    EXPECT_EQ(passive_test::shown(*screen->texEditXC, *screen->selectorXC, *screen->labelXcMult), c.shownReactance);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kDC = "The frequerency can't be ZERO! It's DC!";
const std::string kBreak = "The capacity can't be ZERO! It's break circuit!";
const std::string kShort = "The current can't be ZERO! It's shortcut!";

INSTANTIATE_TEST_SUITE_P(Cases, ReactiveCTest,
                         ::testing::Values(ReactiveCCase{"KilohertzMicrofarad",
                                                         2,
                                                         {"1", 1},
                                                         {"1", 2},
                                                         {"", 0},
                                                         {"1", 1, "kHz"},
                                                         {"1", 2, "µF"},
                                                         {"159.155", 1, "Ω"},
                                                         {}},
                                           ReactiveCCase{"ZeroReactanceForC",
                                                         1,
                                                         {"1", 1},
                                                         {"", 0},
                                                         {"0", 1},
                                                         {"1", 1, "kHz"},
                                                         {"159155", 3, "mF"},
                                                         {"0.001", 0, "mΩ"},
                                                         {kShort}},
                                           ReactiveCCase{"TwoAlertsCapacityFirst",
                                                         2,
                                                         {"", 1},
                                                         {"", 2},
                                                         {"", 0},
                                                         {"0.001", 0, "Hz"},
                                                         {"0.001", 0, "pF"},
                                                         {"1.59155e+11", 3, "MΩ"},
                                                         {kBreak, kDC}},
                                           ReactiveCCase{"TwoAlertsReactanceFirst",
                                                         1,
                                                         {"", 1},
                                                         {"", 0},
                                                         {"", 2},
                                                         {"0.001", 0, "Hz"},
                                                         {"1.59155e+11", 3, "mF"},
                                                         {"0.001", 0, "mΩ"},
                                                         {kShort, kDC}},
                                           ReactiveCCase{"FrequencyFromCAndXc",
                                                         0,
                                                         {"", 0},
                                                         {"1", 2},
                                                         {"159.2", 1},
                                                         {"999.717", 0, "Hz"},
                                                         {"1", 2, "µF"},
                                                         {"159.2", 1, "Ω"},
                                                         {}},
                                           ReactiveCCase{"FrequencyInHertzMovesToKilo",
                                                         2,
                                                         {"1500", 0},
                                                         {"1", 2},
                                                         {"", 0},
                                                         {"1.5", 1, "kHz"},
                                                         {"1", 2, "µF"},
                                                         {"106.103", 1, "Ω"},
                                                         {}},
                                           ReactiveCCase{"HalfHertzStays",
                                                         2,
                                                         {"0.5", 0},
                                                         {"1", 2},
                                                         {"", 0},
                                                         {"0.5", 0, "Hz"},
                                                         {"1", 2, "µF"},
                                                         {"318.31", 2, "kΩ"},
                                                         {}},
                                           ReactiveCCase{"TwoFaradsInMillifarads",
                                                         2,
                                                         {"1", 1},
                                                         {"2000", 3},
                                                         {"", 0},
                                                         {"1", 1, "kHz"},
                                                         {"2000", 3, "mF"},
                                                         {"0.0795775", 0, "mΩ"},
                                                         {}},
                                           ReactiveCCase{"PicofaradsMoveToNano",
                                                         2,
                                                         {"1", 2},
                                                         {"4700", 0},
                                                         {"", 0},
                                                         {"1", 2, "MHz"},
                                                         {"4.7", 1, "nF"},
                                                         {"33.8628", 1, "Ω"},
                                                         {}}),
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
