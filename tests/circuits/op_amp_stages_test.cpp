#include "circuits/op_amp_stages.h"

#include <gtest/gtest.h>

namespace {

namespace oa = circuits::op_amp_stages;
using oa::Stage;

TEST(OpAmpStages, NonInverting) {
    EXPECT_DOUBLE_EQ(oa::gainFromResistors(Stage::NonInverting, 10e3, 90e3), 10);
    EXPECT_DOUBLE_EQ(oa::outputVoltage(Stage::NonInverting, 0.5, 10), 5);
    EXPECT_DOUBLE_EQ(oa::gainFromVoltages(Stage::NonInverting, 1, 5), 5);
    EXPECT_DOUBLE_EQ(oa::r2ForGain(Stage::NonInverting, 10e3, 5), 40e3);
}

TEST(OpAmpStages, Inverting) {
    EXPECT_DOUBLE_EQ(oa::gainFromResistors(Stage::Inverting, 1e3, 10e3), 10);
    EXPECT_DOUBLE_EQ(oa::outputVoltage(Stage::Inverting, -0.2, 10), 2);
    EXPECT_DOUBLE_EQ(oa::gainFromVoltages(Stage::Inverting, 1, -5), 5);
    EXPECT_DOUBLE_EQ(oa::r2ForGain(Stage::Inverting, 1e3, 10), 10e3);
}

TEST(OpAmpStages, GainRoundTrip) {
    for (const Stage stage : {Stage::NonInverting, Stage::Inverting}) {
        for (const double gain : {1.5, 10.0, 220.0}) {
            const double r2 = oa::r2ForGain(stage, 4.7e3, gain);
            EXPECT_NEAR(oa::gainFromResistors(stage, 4.7e3, r2), gain, 1e-12);
            EXPECT_NEAR(oa::gainFromVoltages(stage, 0.1, oa::outputVoltage(stage, 0.1, gain)), gain, 1e-12);
        }
    }
}

}  // namespace
