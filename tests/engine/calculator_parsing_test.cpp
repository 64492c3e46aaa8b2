#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calculator.h"
#include "tests/support/case_names.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// charCheck

struct CharClassCase {
    std::string character;
    int64_t expected;
};

std::ostream& operator<<(std::ostream& os, const CharClassCase& c) { return os << '"' << c.character << '"'; }

class CharCheckTest : public ::testing::TestWithParam<CharClassCase> {};

TEST_P(CharCheckTest, ClassifiesWholeStrings) {
    EXPECT_EQ(Calculator{}.charCheck(GetParam().character), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharCheckTest,
                         ::testing::Values(CharClassCase{"0", 0}, CharClassCase{"7", 7}, CharClassCase{"9", 9},
                                           CharClassCase{".", 10}, CharClassCase{",", 10}, CharClassCase{"-", 12},
                                           CharClassCase{"+", -1}, CharClassCase{"e", -1}, CharClassCase{" ", -1},
                                           CharClassCase{"", -1}, CharClassCase{"12", -1}, CharClassCase{"\u00b5", -1}),
                         testsupport::PrintedCaseName());

// ---------------------------------------------------------------------------------------------
// The three value readers on the same texts

struct ReaderCase {
    std::string text;
    int64_t exponent;
    double toDouble;    // 4 significant digits, lifted
    double toDouble6;   // 7 significant digits, lifted
    double toDoublePM;  // signed, unrounded
};

std::ostream& operator<<(std::ostream& os, const ReaderCase& c) {
    return os << '"' << c.text << "\" with exponent " << c.exponent;
}

class ValueReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ValueReaderTest, ReadsAsTyped) {
    const ReaderCase& c = GetParam();
    const Calculator calculator;
    EXPECT_DOUBLE_EQ(calculator.textToDouble(c.text, c.exponent), c.toDouble);
    EXPECT_DOUBLE_EQ(calculator.textToDouble6(c.text, c.exponent), c.toDouble6);
    EXPECT_DOUBLE_EQ(calculator.textToDoublePM(c.text, c.exponent), c.toDoublePM);
}

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, ValueReaderTest,
    ::testing::Values(
        // The last separator is the decimal point; earlier ones are skipped.
        ReaderCase{"1.2.3", 0, 12.30000001, 12.30000001, 12.3},
        // The minus sign counts only for the signed reader, and only in front.
        ReaderCase{"-4.7", 0, 4.700000001, 4.700000001, -4.7}, ReaderCase{"4-7", 0, 47.00000001, 47.00000001, 47},
        ReaderCase{"4,7", 0, 4.700000001, 4.700000001, 4.7}, ReaderCase{"4.7k", 0, 4.700000001, 4.700000001, 4.7},
        // Letters are skipped and take no decimal place.
        ReaderCase{"1e3", 0, 13.00000001, 13.00000001, 13}, ReaderCase{"12.", 0, 12.00000001, 12.00000001, 12},
        ReaderCase{"1", 0, 1.000000001, 1.000000001, 1}, ReaderCase{"00012", 0, 12.00000001, 12.00000001, 12},
        ReaderCase{"3.14159", 0, 3.142000001, 3.141590001, 3.14159},
        ReaderCase{"99995", 0, 100000.00001, 99995.00001, 99995},
        ReaderCase{"1,234.5", 0, 1235.000001, 1234.500001, 1234.5},
        ReaderCase{"1.234,5", 0, 1235.000001, 1234.500001, 1234.5}, ReaderCase{"", 0, 0, 0, 0},
        ReaderCase{"abc", 0, 0, 0, 0}, ReaderCase{"4.7", 3, 4700.000001, 4700.000001, 4700},
        ReaderCase{"4.7", -3, 0.004700000001, 0.004700000001, 0.0047},
        // An exact negative power of ten has the mantissa 10, so its lift is ten times smaller.
        ReaderCase{"0.001", -3, 1.0000000001e-6, 1.0000000001e-6, 1e-6},
        ReaderCase{"0.1", 0, 0.10000000001, 0.10000000001, 0.1}, ReaderCase{"30", 0, 30.00000001, 30.00000001, 30},
        // The digits' integer saturates at the largest 64-bit value.
        ReaderCase{"12345678901234567890123", 0, 9.223000001e18, 9.223372001e18, 9223372036854775807.0}),
    testsupport::PrintedCaseName());

TEST(ValueReaderLiftTest, AValueTypedAtALimitReadsJustAboveIt) {
    const Calculator calculator;
    const double lower = calculator.textToDouble("0.001", -3);
    EXPECT_FALSE(lower < 1e-6);
    EXPECT_TRUE(lower > 1e-6);
    EXPECT_TRUE(calculator.textToDouble("30", 0) > 30);
    EXPECT_TRUE(calculator.textToDouble6("30", 0) > 30);
    EXPECT_EQ(calculator.textToDoublePM("30", 0), 30);
}

TEST(ValueReaderSignedTest, KeepsTheRoundingOfTheDoubleProducts) {
    const Calculator calculator;
    EXPECT_EQ(calculator.textToDoublePM("3.14159", 0), 3.1415900000000003);
    EXPECT_EQ(calculator.textToDoublePM("123456789", 0), 123456788.99999999);
    EXPECT_NE(calculator.textToDoublePM("123456789", 0), 123456789.0);
}

TEST(ValueReaderSignedTest, ALoneMinusIsNegativeZero) {
    const Calculator calculator;
    const double signedZero = calculator.textToDoublePM("-", 0);
    EXPECT_EQ(signedZero, 0);
    EXPECT_TRUE(std::signbit(signedZero));
    EXPECT_FALSE(std::signbit(calculator.textToDouble("-", 0)));
    EXPECT_FALSE(std::signbit(calculator.textToDouble6("-", 0)));
}

TEST(ValueReaderSignedTest, AMinusAfterTheFirstCharacterIsSkipped) {
    const Calculator calculator;
    EXPECT_EQ(calculator.textToDoublePM(" -4.7", 0), 4.7);
    EXPECT_EQ(calculator.textToDoublePM("4.7-", 0), 4.7);
}

// ---------------------------------------------------------------------------------------------
// Texts and exponents beyond the double range: no NaN, no undefined conversion.

struct ExtremeTextCase {
    std::string label;
    std::string text;
    int64_t exponent;
    double expected;  // for all three readers, to 4 digits; exactly when it is not a normal double
};

std::ostream& operator<<(std::ostream& os, const ExtremeTextCase& c) { return os << c.label; }

class ExtremeTextTest : public ::testing::TestWithParam<ExtremeTextCase> {};

TEST_P(ExtremeTextTest, ReadsASoundValue) {
    const ExtremeTextCase& c = GetParam();
    const Calculator calculator;
    for (const double read : {calculator.textToDouble(c.text, c.exponent), calculator.textToDouble6(c.text, c.exponent),
                              calculator.textToDoublePM(c.text, c.exponent)}) {
        ASSERT_FALSE(std::isnan(read));
        if (!std::isnormal(c.expected)) {
            EXPECT_EQ(read, c.expected);
        } else {
            EXPECT_NEAR(read, c.expected, std::fabs(c.expected) * 1e-4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeyondTheDoubleRange, ExtremeTextTest,
                         ::testing::Values(
                             // Leading zeros beyond 10^308 used to reset the sum through 0 × ∞.
                             ExtremeTextCase{"LeadingZeros", std::string(400, '0') + "5", 0, 5.0},
                             ExtremeTextCase{"ManyNines", std::string(400, '9'), 0, 9223372036854775807.0},
                             ExtremeTextCase{"ManyDecimals", "0." + std::string(400, '0') + "5", 0, 0.0},
                             // 10^-350 underflows and 10^400 overflows; the value itself is finite.
                             ExtremeTextCase{"UnderflowTimesOverflow", "0." + std::string(349, '0') + "1", 400, 1e50},
                             ExtremeTextCase{"ZeroTimesOverflow", "0", 400, 0.0},
                             ExtremeTextCase{"HugeExponent", "5", 400, kInf},
                             ExtremeTextCase{"LargestExponent", "5", std::numeric_limits<int64_t>::max(), kInf},
                             ExtremeTextCase{"SmallestExponent", "5", std::numeric_limits<int64_t>::min(), 0.0},
                             ExtremeTextCase{"BelowTheDoubleRange", "5", -324, 0.0},
                             // Below the smallest normal decade there is nothing left to round.
                             ExtremeTextCase{"Subnormal", "1", -323, 1e-323}),
                         testsupport::PrintedCaseName());

// ---------------------------------------------------------------------------------------------
// qrtx_round, qrtx_round3, qrtx_round3_float

enum class Rounding { Significant, SignificantKeepingDecimals, Decimals };

struct RoundCase {
    Rounding rounding;
    double x;
    int64_t n;
    double expected;  // a single-precision value widened
};

std::ostream& operator<<(std::ostream& os, const RoundCase& c) {
    const char* names[] = {"qrtx_round", "qrtx_round3", "qrtx_round3_float"};
    return os << names[static_cast<int>(c.rounding)] << "(" << testsupport::shortestText(c.x) << ", " << c.n << ")";
}

double apply(const Calculator& calculator, const RoundCase& c) {
    switch (c.rounding) {
        case Rounding::Significant: return calculator.qrtx_round(c.x, c.n);
        case Rounding::SignificantKeepingDecimals: return calculator.qrtx_round3(c.x, c.n);
        case Rounding::Decimals: return calculator.qrtx_round3_float(c.x, c.n);
    }
    return kNaN;
}

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, MatchesTheSinglePrecisionValueExactly) {
    const RoundCase& c = GetParam();
    const double result = apply(Calculator{}, c);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result)) << result;
    } else {
        EXPECT_EQ(result, c.expected);
    }
}

constexpr auto S = Rounding::Significant;
constexpr auto S3 = Rounding::SignificantKeepingDecimals;
constexpr auto D = Rounding::Decimals;
constexpr double f(float value) { return static_cast<double>(value); }

INSTANTIATE_TEST_SUITE_P(Significant, RoundingTest,
                         ::testing::Values(RoundCase{S, 0.05, 2, 0}, RoundCase{S, 0.099, 2, 0},
                                           RoundCase{S, 0.15, 2, f(0.15f)}, RoundCase{S, 1.25, 2, f(1.3f)},
                                           RoundCase{S, 4.75, 2, f(4.8f)}, RoundCase{S, 47.5, 2, 48},
                                           RoundCase{S, 9.96, 2, 10}, RoundCase{S, -3, 2, 0},
                                           RoundCase{S, 1234.5, 3, 1230}, RoundCase{S, 0, 2, 0}),
                         testsupport::PrintedCaseName());

INSTANTIATE_TEST_SUITE_P(SignificantKeepingDecimals, RoundingTest,
                         ::testing::Values(RoundCase{S3, 0.05, 2, f(0.05f)}, RoundCase{S3, 0.096, 2, f(0.1f)},
                                           RoundCase{S3, -3, 2, -3}, RoundCase{S3, -1.256, 3, f(-1.26f)},
                                           RoundCase{S3, 1234.5, 3, 1230}, RoundCase{S3, 0, 3, 0},
                                           RoundCase{S3, 0.15, 2, f(0.15f)}),
                         testsupport::PrintedCaseName());

INSTANTIATE_TEST_SUITE_P(Decimals, RoundingTest,
                         ::testing::Values(RoundCase{D, 1.23456, 3, f(1.235f)}, RoundCase{D, -1.23456, 3, f(-1.235f)},
                                           // The single-precision quotient decides the half: 0.015 lies just below.
                                           RoundCase{D, 2.0015, 3, f(2.001f)}, RoundCase{D, 0.0005, 3, 0},
                                           RoundCase{D, 999.99957, 3, 1000}, RoundCase{D, 999.9996, 3, 1000},
                                           RoundCase{D, 0.5, 0, 1}, RoundCase{D, 1.5, 0, 2},
                                           RoundCase{D, 4.7, 3, f(4.7f)}, RoundCase{D, 16777217, 3, 16777216},
                                           RoundCase{D, 0, 3, 0}, RoundCase{D, 12.5, 1, 12.5}),
                         testsupport::PrintedCaseName());

// Magnitudes of 2^63 and more, infinities and NaN: the integer part of these used to be an
// undefined conversion.
INSTANTIATE_TEST_SUITE_P(NonFinite, RoundingTest,
                         ::testing::Values(RoundCase{D, 0x1p63, 3, 0x1p63}, RoundCase{D, -0x1p63, 3, -0x1p63},
                                           RoundCase{D, 1e19, 3, f(1e19f)}, RoundCase{D, 0x1p63 - 1024, 3, f(0x1p63f)},
                                           RoundCase{D, 1e300, 3, kInf}, RoundCase{D, kInf, 3, kInf},
                                           RoundCase{D, -kInf, 3, -kInf}, RoundCase{D, kNaN, 3, kNaN},
                                           RoundCase{S, kInf, 2, kInf}, RoundCase{S, -kInf, 2, 0},
                                           RoundCase{S, kNaN, 2, kNaN}, RoundCase{S, 1e300, 2, kInf},
                                           RoundCase{S3, kInf, 2, kInf}, RoundCase{S3, -kInf, 2, -kInf},
                                           RoundCase{S3, kNaN, 2, kNaN}, RoundCase{S3, -1e300, 2, -kInf}),
                         testsupport::PrintedCaseName());

TEST(RoundingTest, ExtremeDigitCountsStayDefined) {
    const Calculator calculator;
    for (const int64_t n :
         {std::numeric_limits<int64_t>::min(), int64_t{-400}, int64_t{400}, std::numeric_limits<int64_t>::max()}) {
        // Only the absence of undefined behaviour is asked for here; the sanitizers watch.
        (void)calculator.qrtx_round(4.7, n);
        (void)calculator.qrtx_round3(4.7, n);
        (void)calculator.qrtx_round3_float(4.7, n);
    }
    EXPECT_EQ(calculator.qrtx_round3_float(4.0, std::numeric_limits<int64_t>::min()), 4.0);
}

}  // namespace
