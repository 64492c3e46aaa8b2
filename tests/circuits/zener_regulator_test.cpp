#include "circuits/zener_regulator.h"

#include <gtest/gtest.h>

namespace {

namespace zr = circuits::zener_regulator;

TEST(ZenerRegulator, DesignFromTheInputRangeAndTheLoad) {
    const zr::Design d = zr::design(12, 15, 5, 0.02);
    EXPECT_DOUBLE_EQ(d.vz, 5);
    EXPECT_NEAR(d.r, 7 / (0.02 * 1.11), 1e-9);  // 315.315 Ω
    EXPECT_NEAR(d.r, 315.315, 1e-3);
    EXPECT_NEAR(d.pdr, 100 / d.r, 1e-12);  // 317.143 mW
    EXPECT_NEAR(d.pdr, 0.317143, 1e-6);
    EXPECT_NEAR(d.pdz, 0.11, 1e-12);
}

TEST(ZenerRegulator, InputsRaisedToFitTheOutput) {
    const zr::Inputs kept = zr::fitInputs(12, 15, 5);
    EXPECT_DOUBLE_EQ(kept.vinmin, 12);
    EXPECT_DOUBLE_EQ(kept.vinmax, 15);
    const zr::Inputs raised = zr::fitInputs(10, 12, 12);
    EXPECT_DOUBLE_EQ(raised.vinmin, 15);
    EXPECT_DOUBLE_EQ(raised.vinmax, 15);
    // At the fitted inputs and the largest load the resistor stays above a quarter ohm.
    const zr::Inputs lowest = zr::fitInputs(0, 0, 0.3);
    EXPECT_GT(zr::design(lowest.vinmin, lowest.vinmax, 0.3, 10).r, 0.27);
}

}  // namespace
