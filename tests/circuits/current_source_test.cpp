#include "circuits/current_source.h"

#include <gtest/gtest.h>

namespace {

namespace cs = circuits::current_source;

TEST(CurrentSource, ReferenceAcrossTheResistor) {
    EXPECT_DOUBLE_EQ(cs::resistance(0.1), 12.5);
    EXPECT_DOUBLE_EQ(cs::current(0.25), 5);
    EXPECT_DOUBLE_EQ(cs::current(1e6), 1.25e-6);
    EXPECT_DOUBLE_EQ(cs::dissipation(0.1), 0.125);
    EXPECT_DOUBLE_EQ(cs::dissipation(5), 6.25);
    for (const double i : {1e-6, 0.02, 5.0}) EXPECT_DOUBLE_EQ(cs::current(cs::resistance(i)), i);
}

}  // namespace
