#include "circuits/lc_resonance.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

namespace lc = circuits::lc_resonance;

TEST(LCResonance, Examples) {
    EXPECT_NEAR(lc::frequency(1e-3, 1e-6), 5032.92, 0.01);       // 1 mH, 1 µF: 5.033 kHz
    EXPECT_NEAR(lc::capacitance(1e6, 1e-6), 25.33e-9, 0.01e-9);  // 1 MHz, 1 µH: 25.33 nF
}

TEST(LCResonance, ClosedForm) {
    EXPECT_DOUBLE_EQ(lc::kFourPiSquared, (2 * std::numbers::pi) * (2 * std::numbers::pi));
    EXPECT_DOUBLE_EQ(lc::frequency(1, 1), 1 / (2 * std::numbers::pi));
}

TEST(LCResonance, EachQuantityFromTheOtherTwo) {
    for (const double l : {1e-9, 1e-3, 1.0, 1000.0}) {
        for (const double c : {1e-15, 1e-9, 1e-6, 1.0}) {
            const double f = lc::frequency(l, c);
            EXPECT_NEAR(lc::capacitance(f, l), c, c * 1e-12);
            EXPECT_NEAR(lc::inductance(f, c), l, l * 1e-12);
        }
    }
}

}  // namespace
