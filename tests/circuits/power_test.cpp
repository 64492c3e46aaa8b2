#include "circuits/power.h"

#include <gtest/gtest.h>

#include "circuits/ohms_law.h"

namespace {

namespace pw = circuits::power;

TEST(Power, TwelveVoltsTwoAmps) {
    EXPECT_DOUBLE_EQ(pw::power(12, 2), 24);
    EXPECT_DOUBLE_EQ(pw::voltage(24, 2), 12);
    EXPECT_DOUBLE_EQ(pw::current(24, 12), 2);
    EXPECT_DOUBLE_EQ(circuits::ohms_law::resistance(12, 2), 6);  // the load that draws it
}

TEST(Power, EachFormGivesBackTheOthers) {
    for (const double v : {1e-6, 0.5, 230.0, 1e6}) {
        for (const double i : {1e-9, 0.02, 16.0}) {
            const double p = pw::power(v, i);
            EXPECT_NEAR(pw::voltage(p, i), v, v * 1e-12);
            EXPECT_NEAR(pw::current(p, v), i, i * 1e-12);
        }
    }
}

}  // namespace
