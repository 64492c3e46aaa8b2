#include "circuits/ad_converter.h"

#include <gtest/gtest.h>

namespace {

namespace adc = circuits::ad_converter;

TEST(AdConverter, StepsAndStepVoltage) {
    EXPECT_EQ(adc::steps(8), 256);
    EXPECT_EQ(adc::steps(10), 1024);
    EXPECT_DOUBLE_EQ(adc::stepVoltage(0, 5, adc::steps(8)), 19.53125e-3);  // shown 19.5312 mV
    EXPECT_NEAR(adc::stepVoltage(0, 5, adc::steps(10)), 4.88281e-3, 5e-9);
    EXPECT_NEAR(adc::stepVoltage(0, 3.3, adc::steps(12)), 805.664e-6, 5e-10);
    EXPECT_NEAR(adc::stepVoltage(0, 5, adc::steps(30)), 4.65661e-9, 5e-14);
}

TEST(AdConverter, CodeAndVoltage) {
    const double steps = adc::steps(10);
    const double step = adc::stepVoltage(0, 5, steps);
    const int64_t code = adc::code(1.234, 0, step, steps);
    EXPECT_EQ(code, 252);
    EXPECT_NEAR(adc::voltage(code, 0, step), 1.23047, 5e-6);
    // The top reference itself gives the highest code, not one past it.
    const double steps8 = adc::steps(8);
    EXPECT_EQ(adc::code(5, 0, adc::stepVoltage(0, 5, steps8), steps8), 255);
    EXPECT_NEAR(adc::voltage(255, 0, adc::stepVoltage(0, 5, steps8)), 4.98047, 5e-6);
    EXPECT_EQ(adc::code(-1, 0, step, steps), 0);
}

TEST(AdConverter, SignedReferences) {
    const double steps = adc::steps(8);
    const double step = adc::stepVoltage(-5, 5, steps);
    EXPECT_EQ(adc::code(0, -5, step, steps), 128);
    EXPECT_DOUBLE_EQ(adc::voltage(128, -5, step), 0);
}

}  // namespace
