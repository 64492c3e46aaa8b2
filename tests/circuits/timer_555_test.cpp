#include "circuits/timer_555.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace t555 = circuits::timer_555;

TEST(Monostable, PulseWidthAndItsInverses) {
    EXPECT_NEAR(t555::pulseWidth(10e3, 100e-9), 1.1e-3, 1e-15);
    EXPECT_NEAR(t555::monostableR1(1e-3, 100e-9), 9090.909, 1e-3);
    EXPECT_NEAR(t555::monostableC1(1e-3, 10e3), 90.909e-9, 1e-12);
    EXPECT_NEAR(t555::monostableC1(1e-6, 10e6), 0.0909e-12, 1e-16);
}

TEST(Astable, ForwardWithAndWithoutTheDiode) {
    EXPECT_NEAR(t555::frequency(10e3, 10e3, 10e-9, true), 7142.857, 1e-3);
    EXPECT_DOUBLE_EQ(t555::dutyCycle(10e3, 10e3, true), 0.5);
    EXPECT_NEAR(t555::frequency(10e3, 10e3, 10e-9, false), 4761.905, 1e-3);
    EXPECT_NEAR(t555::dutyCycle(10e3, 10e3, false), 2.0 / 3, 1e-15);
    EXPECT_NEAR(t555::frequency(1e3, 1e3, 1e-12, true), 714.285714e6, 1);
}

TEST(Astable, ReverseUndoesForward) {
    for (const bool diode : {true, false}) {
        for (const double duty : {0.55, 0.75, 0.9}) {
            const t555::Resistors r = t555::astableResistors(1e3, duty, 100e-9, diode);
            EXPECT_NEAR(t555::frequency(r.r1, r.r2, 100e-9, diode), 1e3, 1e-9) << diode << ' ' << duty;
            EXPECT_NEAR(t555::dutyCycle(r.r1, r.r2, diode), duty, 1e-12) << diode << ' ' << duty;
        }
    }
    const t555::Resistors half = t555::astableResistors(1e3, 0.5, 100e-9, true);
    EXPECT_NEAR(half.r1, 7142.857, 1e-3);
    EXPECT_NEAR(half.r2, 7142.857, 1e-3);
    const t555::Resistors noDiode = t555::astableResistors(1e3, 0.75, 100e-9, false);
    EXPECT_NEAR(noDiode.r1, 7142.857, 1e-3);
    EXPECT_NEAR(noDiode.r2, 3571.429, 1e-3);
}

TEST(Astable, ZeroDutyWithTheDiodeStaysFinite) {
    const t555::Resistors r = t555::astableResistors(1e3, 0, 10e-9, true);
    EXPECT_TRUE(std::isfinite(r.r1));
    EXPECT_TRUE(std::isfinite(r.r2));
    EXPECT_NEAR(r.r1, 0.001 / (0.7 * 10e-9 * 1e3), 1e-9);
    // A full duty cycle is left as it is: R2 = 0.
    EXPECT_DOUBLE_EQ(t555::astableResistors(1e3, 1, 10e-9, true).r2, 0);
}

}  // namespace
