#include "circuits/rc_charging.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace rc = circuits::rc_charging;

// R 1 kΩ, C 1 µF, V 10 V, tx 1 ms.
TEST(RcCharging, OneTimeConstant) {
    const double tau = rc::timeConstant(1e3, 1e-6);
    EXPECT_DOUBLE_EQ(tau, 1e-3);
    const double cp = rc::chargedFraction(1e-3, tau);
    EXPECT_NEAR(cp, 0.6321, 5e-5);
    EXPECT_DOUBLE_EQ(rc::peakCurrent(10, 1e3), 10e-3);
    EXPECT_DOUBLE_EQ(rc::fullCharge(1e-6, 10), 10e-6);
    EXPECT_NEAR(rc::currentAt(10, cp, 1e3), 3.679e-3, 5e-7);
    EXPECT_NEAR(rc::chargeAt(1e-6, 10, cp), 6.321e-6, 5e-10);
}

TEST(RcCharging, HalfChargedAfterTauLnTwo) {
    EXPECT_NEAR(rc::timeToCharge(0.5, 1e-3), 693.147e-6, 5e-10);
    EXPECT_NEAR(rc::currentAt(10, 0.5, 1e3), 5e-3, 1e-15);
}

TEST(RcCharging, NinetyNinePointNinePercentAfterTauLnThousand) {
    EXPECT_NEAR(rc::timeToCharge(0.999, 1e-3), 1e-3 * std::log(1000.0), 1e-12);
    EXPECT_NEAR(rc::currentAt(10, 0.999, 1e3), 10e-6, 1e-12);
}

TEST(RcCharging, ATimeConstantOfTwoFromCOrR) {
    EXPECT_DOUBLE_EQ(rc::capacitance(2e-3, 1e3), 2e-6);
    EXPECT_DOUBLE_EQ(rc::resistance(2e-3, 1e-6), 2e3);
    EXPECT_NEAR(rc::chargedFraction(1e-3, 2e-3), 0.3935, 5e-5);
}

TEST(RcCharging, FractionAndTimeUndoEachOther) {
    for (const double fraction : {0.0, 0.1234, 0.5, 0.999}) {
        EXPECT_NEAR(rc::chargedFraction(rc::timeToCharge(fraction, 4.7e-3), 4.7e-3), fraction, 1e-12);
    }
    EXPECT_EQ(rc::chargedFraction(0, 1e-3), 0);
}

}  // namespace
