#include "circuits/smoothing_capacitor.h"

#include <gtest/gtest.h>

namespace {

namespace sc = circuits::smoothing_capacitor;

TEST(SmoothingCapacitor, FiftyHertzOneAmpOneVolt) {
    EXPECT_DOUBLE_EQ(sc::capacitance(1, 50, 1, 2), 0.01);  // full-wave: 10 mF
    EXPECT_DOUBLE_EQ(sc::capacitance(1, 50, 1, 1), 0.02);  // half-wave: 20 mF
    EXPECT_NEAR(sc::capacitance(1, 50, 1, 3), 0.02 / 3, 1e-15);
}

TEST(SmoothingCapacitor, RippleUndoesCapacitance) {
    for (const double pulses : {1.0, 2.0, 3.0}) {
        for (const double ripple : {1e-6, 0.1, 12.0}) {
            const double c = sc::capacitance(0.25, 60, ripple, pulses);
            EXPECT_NEAR(sc::ripple(0.25, 60, c, pulses), ripple, ripple * 1e-12);
        }
    }
}

}  // namespace
