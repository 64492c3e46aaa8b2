#include "circuits/reactance.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

namespace x = circuits::reactance;

TEST(Reactance, KilohertzExamples) {
    EXPECT_NEAR(x::capacitive(1e3, 1e-6), 159.155, 5e-4);  // 1 kHz, 1 µF
    EXPECT_NEAR(x::inductive(1e3, 1e-3), 6.28319, 5e-6);   // 1 kHz, 1 mH
}

TEST(Reactance, ClosedForms) {
    EXPECT_DOUBLE_EQ(x::capacitive(50, 1e-4), 1 / (2 * std::numbers::pi * 50 * 1e-4));
    EXPECT_DOUBLE_EQ(x::inductive(50, 0.1), 2 * std::numbers::pi * 50 * 0.1);
    // A reactance of 1 mΩ against 1 kHz asks for C = 1 / (2π f × 1e-3).
    EXPECT_DOUBLE_EQ(x::capacitance(1e3, 1e-3), 1 / (2 * std::numbers::pi * 1e3 * 1e-3));
    // No reactance, no frequency.
    EXPECT_EQ(x::inductiveFrequency(1e-3, 0), 0);
}

TEST(Reactance, EachQuantityFromTheOtherTwo) {
    for (const double f : {0.5, 50.0, 1e3, 2.4e9}) {
        for (const double c : {1e-12, 4.7e-9, 1e-6, 2.0}) {
            const double xc = x::capacitive(f, c);
            EXPECT_NEAR(x::capacitiveFrequency(c, xc), f, f * 1e-12);
            EXPECT_NEAR(x::capacitance(f, xc), c, c * 1e-12);
        }
        for (const double l : {1e-9, 1e-3, 1000.0}) {
            const double xl = x::inductive(f, l);
            EXPECT_NEAR(x::inductiveFrequency(l, xl), f, f * 1e-12);
            EXPECT_NEAR(x::inductance(f, xl), l, l * 1e-12);
        }
    }
}

}  // namespace
