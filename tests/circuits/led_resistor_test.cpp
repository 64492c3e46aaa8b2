#include "circuits/led_resistor.h"

#include <gtest/gtest.h>

namespace {

namespace led = circuits::led_resistor;
using led::Wiring;

// A red LED of 1.7 V at 10 mA.
constexpr double kVd = 1.7, kId = 0.01;

TEST(LedResistor, RedLedsFromFiveAndTwelveVolts) {
    const auto r = [](double v, double n, Wiring w) {
        return led::resistance(v, led::ledsDrop(n, kVd, w), led::resistorCurrent(n, kId, w));
    };
    EXPECT_NEAR(r(5, 1, Wiring::Series), 330, 1e-9);
    EXPECT_NEAR(led::resistorPower(5, 1, kVd, kId, Wiring::Series), 0.033, 1e-12);
    EXPECT_NEAR(r(12, 3, Wiring::Series), 690, 1e-9);
    EXPECT_NEAR(led::resistorPower(12, 3, kVd, kId, Wiring::Series), 0.069, 1e-12);
    EXPECT_NEAR(r(5, 3, Wiring::SideBySide), 110, 1e-9);  // the resistor carries 30 mA
    EXPECT_NEAR(led::resistorPower(5, 3, kVd, kId, Wiring::SideBySide), 0.099, 1e-12);
}

TEST(LedResistor, SourceForTwoYellowLeds) {
    EXPECT_NEAR(led::sourceVoltage(2, 2.1, kId, 330, Wiring::Series), 7.5, 1e-12);
    EXPECT_NEAR(led::sourceVoltage(2, 2.1, kId, 330, Wiring::SideBySide), 8.7, 1e-12);
}

TEST(LedResistor, EachQuantityFromTheOthers) {
    for (const Wiring w : {Wiring::Series, Wiring::SideBySide}) {
        for (const double n : {1.0, 2.0, 5.0}) {
            const double v = led::sourceVoltage(n, 2.1, 0.02, 150, w);
            EXPECT_NEAR(led::ledVoltage(v, n, 0.02, 150, w), 2.1, 1e-12);
            EXPECT_NEAR(led::ledCurrent(v, n, 2.1, 150, w), 0.02, 1e-12);
            EXPECT_NEAR(led::resistance(v, led::ledsDrop(n, 2.1, w), led::resistorCurrent(n, 0.02, w)), 150, 1e-9);
        }
    }
}

TEST(LedResistor, BelowTheDropTheVoltageLeftIsNegative) {
    EXPECT_LT(led::ledVoltage(1, 2, kId, 330, Wiring::Series), 0);
    EXPECT_LT(led::ledCurrent(3, 2, 1.7, 100, Wiring::Series), 0);
}

}  // namespace
