#include "circuits/parallel_resistors.h"

#include <gtest/gtest.h>

namespace {

namespace pr = circuits::parallel_resistors;

TEST(ParallelResistors, CombinedIsProductOverSum) {
    EXPECT_DOUBLE_EQ(pr::combined(1e-3, 1e-3), 0.5e-3);
    EXPECT_DOUBLE_EQ(pr::combined(1000, 1000), 500);
    EXPECT_DOUBLE_EQ(pr::combined(4700, 9100), 4700.0 * 9100 / 13800);
    // A vanishing resistor shorts the pair.
    EXPECT_NEAR(pr::combined(1e-6, 1000), 1e-6, 1e-15);
}

TEST(ParallelResistors, PartnerUndoesCombined) {
    for (const double r1 : {1e-3, 47.0, 4700.0, 2.2e6}) {
        for (const double r2 : {0.5, 100.0, 1e6}) {
            const double rr = pr::combined(r1, r2);
            EXPECT_NEAR(pr::partner(rr, r2), r1, r1 * 1e-6);
            EXPECT_NEAR(pr::partner(rr, r1), r2, r2 * 1e-6);  // a far smaller partner costs digits
        }
    }
}

TEST(ParallelResistors, CombinedJustBelowTheFixedOneNeedsNinetyNineTimesIt) {
    EXPECT_NEAR(pr::partner(99, 100), 9900, 1e-9);  // Rr lowered to 0.99 × R2
}

}  // namespace
