#include "circuits/decibels.h"

#include <gtest/gtest.h>

namespace {

namespace db = circuits::decibels;

TEST(Decibels, PowerAndAmplitudeLaws) {
    EXPECT_DOUBLE_EQ(db::ratio(30, db::kPowerPerDecade), 1000);  // 30 dBm: 1 W
    EXPECT_NEAR(db::ratio(6, db::kAmplitudePerDecade), 1.99526, 5e-6);
    EXPECT_DOUBLE_EQ(db::ratio(20, db::kAmplitudePerDecade), 10);  // 20 dBHz: 10 Hz
    EXPECT_NEAR(db::level(2, db::kAmplitudePerDecade), 6.021, 5e-4);
    EXPECT_DOUBLE_EQ(db::level(100, db::kPowerPerDecade), 20);
}

TEST(Decibels, TheSmallestRatio) {
    EXPECT_NEAR(db::level(1e-6, db::kPowerPerDecade), -60, 1e-12);
    EXPECT_NEAR(db::level(1e-6, db::kAmplitudePerDecade), -120, 1e-12);
}

TEST(Decibels, LevelUndoesRatio) {
    for (const double perDecade : {db::kPowerPerDecade, db::kAmplitudePerDecade}) {
        for (const double level : {-120.0, -3.0, 0.0, 6.0, 120.0}) {
            EXPECT_NEAR(db::level(db::ratio(level, perDecade), perDecade), level, 1e-12);
        }
    }
}

}  // namespace
