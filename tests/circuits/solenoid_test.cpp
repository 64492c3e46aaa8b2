#include "circuits/solenoid.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

namespace sol = circuits::solenoid;

TEST(Solenoid, HundredTurnsTenMillimetresAcross) {
    EXPECT_NEAR(sol::inductance(100, 0.01, 0.1), 9.8696e-6, 5e-11);
    EXPECT_NEAR(sol::inductance(100, 0.01, 0.1, 1000), 9.8696e-3, 5e-8);  // with a core of µ 1000
}

TEST(Solenoid, OneTurnOneMillimetre) { EXPECT_NEAR(sol::inductance(1, 0.001, 0.001), 986.96e-12, 5e-15); }

TEST(Solenoid, ClosedForm) {
    const double mu0 = 4 * std::numbers::pi * 1e-7;
    const double n = 250, d = 0.02, l = 0.05;
    EXPECT_NEAR(sol::inductance(n, d, l), mu0 * n * n * (std::numbers::pi * d * d / 4) / l, 1e-18);
    EXPECT_DOUBLE_EQ(sol::inductance(2 * n, d, l), 4 * sol::inductance(n, d, l));  // grows as N²
}

}  // namespace
