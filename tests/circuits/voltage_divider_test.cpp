#include "circuits/voltage_divider.h"

#include <gtest/gtest.h>

namespace {

namespace vd = circuits::voltage_divider;

TEST(VoltageDivider, EqualResistorsHalveTheInput) {
    const double k = vd::ratio(1000, vd::lowerLeg(1000, 0, false));
    EXPECT_DOUBLE_EQ(k, 0.5);
    EXPECT_DOUBLE_EQ(vd::output(10, k), 5);
    EXPECT_DOUBLE_EQ(vd::power(5, 1000), 0.025);  // Pd1 = Pd2 = 25 mW
}

TEST(VoltageDivider, AnEqualLoadMakesAThird) {
    const double k = vd::ratio(1000, vd::lowerLeg(1000, 1000, true));
    EXPECT_DOUBLE_EQ(k, 1.0 / 3);
    EXPECT_NEAR(vd::output(10, k), 3.333, 5e-4);
}

TEST(VoltageDivider, ConstantSumKeepsTwoKiloohms) {
    const vd::Pair pair = vd::atConstantSum(2000, vd::ratioOf(2, 10));
    EXPECT_DOUBLE_EQ(pair.r2, 400);
    EXPECT_DOUBLE_EQ(pair.r1, 1600);
}

TEST(VoltageDivider, R2BesideALoad) {
    // Vi 10 V, R1 1 kΩ, RL 1 kΩ, Vo 2 V: the lower leg is 250 Ω, so R2 is 333.333 Ω.
    const double leg = vd::lowerLegFor(1000, 0.2);
    EXPECT_DOUBLE_EQ(leg, 250);
    EXPECT_NEAR(vd::lowerBesideLoad(leg, 1000), 333.333, 5e-4);
    // With Vo 6 V the leg (1.5 kΩ) is no longer below RL.
    EXPECT_NEAR(vd::lowerLegFor(1000, 0.6), 1500, 1e-9);
}

TEST(VoltageDivider, RatioAndResistorsUndoEachOther) {
    for (const double k : {0.001, 0.25, 0.5, 0.999}) {
        EXPECT_NEAR(vd::ratio(vd::upperFor(k, 4700), 4700), k, 1e-12);
        EXPECT_NEAR(vd::ratio(1000, vd::lowerLegFor(1000, k)), k, 1e-12);
        EXPECT_DOUBLE_EQ(vd::input(vd::output(12, k), k), 12);
    }
}

TEST(VoltageDivider, LoadedConstantSumSolvesTheQuadratic) {
    for (const double rl : {100.0, 1e3, 1e6, 1e9}) {
        for (const double k : {0.01, 0.3, 0.9}) {
            const vd::Pair pair = vd::atConstantSumLoaded(2000, k, rl);
            const double r2 = pair.r2;
            EXPECT_NEAR(r2 * r2 + (rl / k - 2000) * r2 - 2000 * rl, 0, 1e-6 * rl * 2000) << rl << ' ' << k;
            EXPECT_NEAR(vd::ratio(pair.r1, vd::lowerLeg(r2, rl, true)), k, 1e-9) << rl << ' ' << k;
        }
    }
}

}  // namespace
