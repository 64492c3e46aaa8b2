#include "circuits/adjustable_regulator.h"

#include <gtest/gtest.h>

namespace {

namespace reg = circuits::adjustable_regulator;

TEST(AdjustableRegulator, DividerAndItsInverses) {
    EXPECT_DOUBLE_EQ(reg::outputVoltage(240, 720), 5);
    EXPECT_DOUBLE_EQ(reg::ratio(240, 720), 0.75);
    EXPECT_DOUBLE_EQ(reg::r1For(5, 720), 240);
    EXPECT_DOUBLE_EQ(reg::r2For(5, 240), 720);
    for (const double r1 : {0.001, 240.0, 4700.0}) {
        const double vout = reg::outputVoltage(r1, 1000);
        EXPECT_NEAR(reg::r1For(vout, 1000), r1, r1 * 1e-9);
        EXPECT_NEAR(reg::r2For(vout, r1), 1000, 1e-6);
    }
}

struct TypedCase {
    double vin, vout;
    reg::TypedOutput expected;
};

TEST(AdjustableRegulator, TypedOutputFloorThenCeiling) {
    const TypedCase cases[] = {
        {12, 5, {5, false, false, false}},
        {12, 1, {1.251, true, false, false}},
        {10, 9, {8.5, false, true, false}},
        {10, 8.5, {8.5, false, true, false}},  // the ceiling itself is refused too
        // Under 2.751 V of input no output fits: the floor holds.
        {2.5, 2, {1.251, false, true, true}},
        {2.750000001, 5, {1.251, false, true, true}},
        {2.5, 0.5, {1.251, true, true, true}},
        {2.752, 5, {1.252, false, true, false}},
    };
    for (const TypedCase& c : cases) {
        const reg::TypedOutput got = reg::limitTypedOutput(c.vin, c.vout);
        EXPECT_NEAR(got.vout, c.expected.vout, 1e-12) << c.vin << ' ' << c.vout;
        EXPECT_EQ(got.raisedToFloor, c.expected.raisedToFloor) << c.vin << ' ' << c.vout;
        EXPECT_EQ(got.loweredToCeiling, c.expected.loweredToCeiling) << c.vin << ' ' << c.vout;
        EXPECT_EQ(got.noOutputFits, c.expected.noOutputFits) << c.vin << ' ' << c.vout;
    }
}

TEST(AdjustableRegulator, LowInputKeepsTheResistorFiniteAndPositive) {
    const reg::TypedOutput limited = reg::limitTypedOutput(2.5, 2);
    EXPECT_NEAR(reg::r1For(limited.vout, 1000), 1.25e6, 1);
    EXPECT_NEAR(reg::r2For(limited.vout, 1000), 0.8, 1e-9);
}

TEST(AdjustableRegulator, ComputedOutputHeldUnderTheInput) {
    const reg::ComputedOutput free = reg::limitComputedOutput(12, 5);
    EXPECT_DOUBLE_EQ(free.vout, 5);
    EXPECT_FALSE(free.atCeiling);
    const reg::ComputedOutput high = reg::limitComputedOutput(5, reg::outputVoltage(240, 1000));
    EXPECT_DOUBLE_EQ(high.vout, 3.75);
    EXPECT_TRUE(high.atCeiling);
    EXPECT_FALSE(high.atFloor);
    const reg::ComputedOutput low = reg::limitComputedOutput(2.2, 5);
    EXPECT_DOUBLE_EQ(low.vout, 1.25);
    EXPECT_TRUE(low.atCeiling);
    EXPECT_TRUE(low.atFloor);
}

}  // namespace
