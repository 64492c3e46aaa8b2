#include "circuits/cable_drop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace cd = circuits::cable_drop;

// Copper, 1.5 mm², 10 m, 10 A from 12 V.
TEST(CableDrop, CopperOnePointFiveSquareMillimetres) {
    const double r = cd::resistance(cd::kCopperResistivity, 10, 1.5e-6);
    EXPECT_NEAR(r, 0.1149, 5e-5);
    const cd::Drop d = cd::drop(r, 10, 12);
    EXPECT_NEAR(d.drop, 1.14933, 5e-6);
    EXPECT_NEAR(d.loadVoltage, 10.851, 5e-4);
    EXPECT_NEAR(d.percent, 9.58, 5e-3);
}

TEST(CableDrop, ADropBeyondTheSupplyLeavesNothing) {
    const cd::Drop d = cd::drop(2, 10, 12);
    EXPECT_EQ(d.loadVoltage, 0);
    EXPECT_EQ(d.percent, 100);
}

TEST(CableDrop, AwgGauges) {
    EXPECT_DOUBLE_EQ(cd::awgDiameter(-3), 11.684e-3);  // "0000"
    EXPECT_DOUBLE_EQ(cd::awgDiameter(-2), 10.405e-3);  // "000"
    EXPECT_DOUBLE_EQ(cd::awgDiameter(-1), 9.2658e-3);  // "00"
    EXPECT_DOUBLE_EQ(cd::awgDiameter(0), 8.2515e-3);
    EXPECT_DOUBLE_EQ(cd::awgDiameter(36), 0.127e-3);
    EXPECT_EQ(cd::awgDiameter(-4), 0);
    EXPECT_EQ(cd::awgDiameter(51), 0);
    // The table follows 0.127 mm × 92^((36 − n) / 39) to four decimals.
    for (int gauge = 1; gauge <= 50; ++gauge) {
        const double formula = 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
        EXPECT_NEAR(cd::awgDiameter(gauge) * 1000, formula, 5e-4 * formula + 5e-5) << gauge;
    }
    EXPECT_NEAR(cd::crossSection(cd::awgDiameter(-2)), 85.0304e-6, 5e-11);
}

TEST(CableDrop, CrossSectionAndDiameter) {
    EXPECT_NEAR(cd::crossSection(1e-3, 2), 1.570796e-6, 5e-13);  // two wires of 1 mm
    EXPECT_DOUBLE_EQ(cd::crossSection(2e-3), std::numbers::pi * 1e-6);
    for (const double d : {1e-4, 1e-3, 0.05}) EXPECT_NEAR(cd::diameter(cd::crossSection(d)), d, d * 1e-12);
}

}  // namespace
