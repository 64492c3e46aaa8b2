#include "calculators/active/qrtx_ne555_mono_stable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct MonoCase {
    const char* name;
    int64_t mode;
    Typed r1, c1, t;
    Shown shownR1, shownC1, shownT;
    friend void PrintTo(const MonoCase& c, std::ostream* out) { *out << c.name; }
};

class Monostable : public passive_test::ScreenTest<QRTXNE555MonoStable> {
protected:
    Monostable() : ScreenTest("QRTXNE555MonoStable") {}
    Shown shownR1() const { return passive_test::shown(*screen->textEditR1, *screen->segmentR1, *screen->labelR1); }
    Shown shownC1() const { return passive_test::shown(*screen->textEditC1, *screen->segmentC1, *screen->labelC1); }
    Shown shownT() const { return passive_test::shown(*screen->textEditT, *screen->segmentT, *screen->labelT); }
};

class MonostableCases : public Monostable, public ::testing::WithParamInterface<MonoCase> {};

TEST_P(MonostableCases, ComputesAndShows) {
    const MonoCase& c = GetParam();
    screen->segmentMain->tapSegment(static_cast<std::size_t>(c.mode));
    passive_test::type(*screen->textEditR1, *screen->segmentR1, c.r1);
    passive_test::type(*screen->textEditC1, *screen->segmentC1, c.c1);
    passive_test::type(*screen->textEditT, *screen->segmentT, c.t);
    // The edit ends in the first field that takes typing (the goal's field does not).
    passive_test::retypeFirstInput({screen->textEditR1.get(), screen->textEditC1.get(), screen->textEditT.get()});
    EXPECT_EQ(shownR1(), c.shownR1);
    EXPECT_EQ(shownC1(), c.shownC1);
    EXPECT_EQ(shownT(), c.shownT);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonostableCases,
    ::testing::Values(
        MonoCase{"T", 2, {"10", 0}, {"100", 0}, {"", 0}, {"10", 0, "kΩ"}, {"100", 0, "nF"}, {"1.1", 1, "ms"}},
        MonoCase{"R1", 0, {"", 0}, {"100", 0}, {"1", 1}, {"9.091", 0, "kΩ"}, {"100", 0, "nF"}, {"1", 1, "ms"}},
        MonoCase{"C1", 1, {"10", 0}, {"", 0}, {"1", 1}, {"10", 0, "kΩ"}, {"90.909", 0, "nF"}, {"1", 1, "ms"}},
        MonoCase{"C1TooSmallToShow", 1, {"10", 1}, {"", 0}, {"1", 0}, {"10", 1, "MΩ"}, {"0", 0, "nF"}, {"1", 0, "µs"}},
        MonoCase{
            "R1HugeInMega", 0, {"", 0}, {"1", 0}, {"100", 2}, {"90909.1", 1, "MΩ"}, {"1", 0, "nF"}, {"100", 2, "s"}},
        MonoCase{"ClampsSilently",
                 2,
                 {"0.05", 0},
                 {"0.5", 0},
                 {"200", 2},
                 {"0.1", 0, "kΩ"},
                 {"1", 0, "nF"},
                 {"0.11", 0, "µs"}},
        MonoCase{"SevenDigits",
                 0,
                 {"", 0},
                 {"1", 1},
                 {"1.234567", 1},
                 {"1.122", 0, "kΩ"},
                 {"1", 1, "µF"},
                 {"1.235", 1, "ms"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Monostable, SevenDigitsAreRead) {
    screen->segmentMain->tapSegment(0);
    passive_test::type(*screen->textEditT, *screen->segmentT, {"1.234567", 1});
    screen->interfaceCalc(0);
    EXPECT_DOUBLE_EQ(screen->t, 1.234567e-3 + 1e-12);
}

TEST_F(Monostable, ComputedValueClampedWhenNextRead) {
    screen->segmentMain->tapSegment(0);
    passive_test::type(*screen->textEditT, *screen->segmentT, {"100", 2});
    passive_test::type(*screen->textEditC1, *screen->segmentC1, {"1", 0});
    passive_test::enter(*screen->textEditT, "100");
    screen->segmentMain->tapSegment(1);
    EXPECT_NEAR(screen->r1, 10e6, 1e-3);
}

TEST_F(Monostable, ModeStylesOnlyFromTheModeControl) {
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditT, screen->segmentT.get()));
    passive_test::expectGoalStyles(*screen->segmentMain, {{screen->textEditR1.get(), screen->segmentR1.get()},
                                                          {screen->textEditC1.get(), screen->segmentC1.get()},
                                                          {screen->textEditT.get(), screen->segmentT.get()}});
    // A multiplier's change recomputes but leaves the styles.
    screen->segmentC1->tapSegment(1);
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditT, screen->segmentT.get()));
    EXPECT_TRUE(passive_test::hasInputStyle(*screen->textEditR1, screen->segmentR1.get()));
}

}  // namespace
