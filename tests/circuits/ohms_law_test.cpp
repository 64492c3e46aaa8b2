#include "circuits/ohms_law.h"

#include <gtest/gtest.h>

namespace {

namespace ohm = circuits::ohms_law;

TEST(OhmsLaw, EachQuantityFromTheOtherTwo) {
    EXPECT_DOUBLE_EQ(ohm::current(12, 1000), 0.012);
    EXPECT_DOUBLE_EQ(ohm::voltage(0.012, 1000), 12);
    EXPECT_DOUBLE_EQ(ohm::resistance(12, 0.012), 1000);
    EXPECT_DOUBLE_EQ(ohm::power(12, 0.012), 0.144);
}

TEST(OhmsLaw, TheThreeFormsAgree) {
    for (const double r : {1e-3, 0.5, 47.0, 2.2e6}) {
        const double i = ohm::current(5, r);
        EXPECT_DOUBLE_EQ(ohm::voltage(i, r), 5);
        EXPECT_DOUBLE_EQ(ohm::resistance(5, i), r);
    }
}

}  // namespace
