#include "calculators/passive/qrtx_lc.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct LCCase {
    const char* name;
    int64_t goal;  // 0 f, 1 C, 2 L
    Typed f, c, l;
    Shown shownF, shownC, shownL;
    friend void PrintTo(const LCCase& c, std::ostream* out) { *out << c.name; }
};

class LC : public passive_test::ScreenTest<QRTXLC> {
protected:
    LC() : ScreenTest("QRTXLC") {}
};

class LCTest : public LC, public ::testing::WithParamInterface<LCCase> {};

TEST_P(LCTest, ComputesAndClampsSilently) {
    const LCCase& c = GetParam();
    screen->segmentGoal->tapSegment(static_cast<std::size_t>(c.goal));
    passive_test::type(*screen->textEditF, *screen->segmentF, c.f);
    passive_test::type(*screen->textEditC, *screen->segmentC, c.c);
    passive_test::type(*screen->textEditL, *screen->segmentL, c.l);
    passive_test::retypeFirstInput({screen->textEditL.get(), screen->textEditC.get(), screen->textEditF.get()});

    EXPECT_EQ(passive_test::shown(*screen->textEditF, *screen->segmentF, *screen->labelFm), c.shownF);
    EXPECT_EQ(passive_test::shown(*screen->textEditC, *screen->segmentC, *screen->labelCm), c.shownC);
    EXPECT_EQ(passive_test::shown(*screen->textEditL, *screen->segmentL, *screen->labelLm), c.shownL);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LCTest,
    ::testing::Values(
        LCCase{"MillihenryMicrofarad",
               0,
               {"", 0},
               {"1", 2},
               {"1", 2},
               {"5.033", 1, "kHz"},
               {"1", 2, "µF"},
               {"1", 2, "mH"}},
        LCCase{
            "MegahertzMicrohenry", 1, {"1", 2}, {"", 0}, {"1", 1}, {"1", 2, "MHz"}, {"25.33", 1, "nF"}, {"1", 1, "µH"}},
        LCCase{"EmptyFrequencyIsOneMillihertz",
               1,
               {"", 2},
               {"", 0},
               {"1", 3},
               {"0.001", 0, "Hz"},
               {"2.53303e+07", 3, "mF"},
               {"1", 3, "H"}},
        LCCase{"FiveFaradsBecomeOne",
               0,
               {"", 0},
               {"5000", 3},
               {"1", 2},
               {"5.033", 0, "Hz"},
               {"1000", 3, "mF"},
               {"1", 2, "mH"}},
        LCCase{"InductanceAboveLimit",
               0,
               {"", 0},
               {"1", 0},
               {"5000", 3},
               {"5.033", 1, "kHz"},
               {"1", 0, "pF"},
               {"1000", 3, "H"}},
        LCCase{"FrequencyAboveLimit",
               1,
               {"5000", 3},
               {"", 0},
               {"1", 1},
               {"1000", 3, "GHz"},
               {"0", 0, "pF"},
               {"1", 1, "µH"}},
        LCCase{"PicofaradsMoveToNano",
               2,
               {"1", 2},
               {"4700", 0},
               {"", 0},
               {"1", 2, "MHz"},
               {"4.7", 1, "nF"},
               {"5.389", 1, "µH"}}),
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
