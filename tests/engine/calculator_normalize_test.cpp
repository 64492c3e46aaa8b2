#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calculator.h"
#include "tests/engine/engine_printers.h"
#include "tests/support/case_names.h"

namespace {

struct NormalizeCase {
    double x;
    _QRTXNormalize withSub;
    _QRTXNormalize withoutSub;
    _QRTXNormalize nineWithSub;  // normalizeValue9, sub-units allowed
};

std::ostream& operator<<(std::ostream& os, const NormalizeCase& c) {
    return os << "x = " << testsupport::shortestText(c.x);
}

class NormalizeTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeTest, SplitsIntoASinglePrecisionMantissaAndAPrefixExponent) {
    const NormalizeCase& c = GetParam();
    const Calculator calculator;
    EXPECT_EQ(calculator.normalizeValue(c.x, true), c.withSub);
    EXPECT_EQ(calculator.normalizeValue(c.x, false), c.withoutSub);
    EXPECT_EQ(calculator.normalizeValue9(c.x, true), c.nineWithSub);
}

INSTANTIATE_TEST_SUITE_P(Bands, NormalizeTest,
                         ::testing::Values(
                             // No rounding-aware boundary: just below a band limit stays below it.
                             NormalizeCase{999.96, {999.96f, 0}, {999.96f, 0}, {999.96f, 0}},
                             NormalizeCase{999.9996, {999.99957f, 0}, {999.99957f, 0}, {999.99957f, 0}},
                             NormalizeCase{1000, {1.0f, 3}, {1.0f, 3}, {1.0f, 3}},
                             NormalizeCase{4700, {4.7f, 3}, {4.7f, 3}, {4.7f, 3}},
                             NormalizeCase{1, {1.0f, 0}, {1.0f, 0}, {1.0f, 0}},
                             NormalizeCase{0.9999, {999.9f, -3}, {0.9999f, 0}, {999.9f, -3}},
                             NormalizeCase{0.00047, {470.0f, -6}, {0.00047f, 0}, {470.0f, -6}},
                             NormalizeCase{1e-6, {1.0f, -6}, {0.000001f, 0}, {1.0f, -6}},
                             NormalizeCase{4.7e-9, {4.7f, -9}, {4.7e-9f, 0}, {4.7f, -9}},
                             NormalizeCase{2.2e-12, {2.2f, -12}, {2.2e-12f, 0}, {2.2f, -12}},
                             NormalizeCase{1e6, {1.0f, 6}, {1.0f, 6}, {1.0f, 6}},
                             NormalizeCase{2.2e9, {2200.0f, 6}, {2200.0f, 6}, {2.2f, 9}},
                             NormalizeCase{1e12, {1000000.0f, 6}, {1000000.0f, 6}, {1000.0f, 9}},
                             NormalizeCase{0, {0.0f, 0}, {0.0f, 0}, {0.0f, 0}},
                             // A negative value falls through every sub-unit test.
                             NormalizeCase{-5, {-5e12f, -12}, {-5.0f, 0}, {-5e12f, -12}}),
                         testsupport::PrintedCaseName());

TEST(NormalizeTest, ZeroWithoutSubUnitsInTheGigaVariant) {
    const _QRTXNormalize zero{0.0f, 0};
    EXPECT_EQ(Calculator{}.normalizeValue9(0, false), zero);
    EXPECT_EQ(Calculator{}.normalizeValue9(2.2e9, false), (_QRTXNormalize{2.2f, 9}));
}

TEST(NormalizeTest, NotANumberTakesTheTopBand) {
    const Calculator calculator;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const bool sub : {true, false}) {
        const _QRTXNormalize six = calculator.normalizeValue(nan, sub);
        EXPECT_EQ(six.exponent, 6);
        EXPECT_TRUE(std::isnan(six.mantissa));
        const _QRTXNormalize nine = calculator.normalizeValue9(nan, sub);
        EXPECT_EQ(nine.exponent, 9);
        EXPECT_TRUE(std::isnan(nine.mantissa));
    }
}

TEST(NormalizeTest, AMantissaThatRoundsUpIsShownAsAThousandUnderTheLowerPrefix) {
    const Calculator calculator;
    const _QRTXNormalize split = calculator.normalizeValue(999.9996, true);
    EXPECT_EQ(split.exponent, 0);
    EXPECT_EQ(calculator.qrtx_round3_float(split.mantissa, 3), 1000.0);
}

}  // namespace
