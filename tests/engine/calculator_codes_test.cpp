#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calculator.h"
#include "tests/engine/engine_printers.h"
#include "tests/support/case_names.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// Codes to values

TEST(ColorsLinesCalcTest, MultipliesTheDigitsByThePowerOfTen) {
    const Calculator calculator;
    EXPECT_DOUBLE_EQ(calculator.colors3lines_calc({4, 7, 2}), 4700);
    EXPECT_DOUBLE_EQ(calculator.colors3lines_calc({1, 0, -1}), 1);
    EXPECT_DOUBLE_EQ(calculator.colors3lines_calc({0, 0, 7}), 0);
    EXPECT_DOUBLE_EQ(calculator.colors5lines_calc({4, 7, 5}, -2), 4.75);
    EXPECT_DOUBLE_EQ(calculator.colors5lines_calc({2, 1, 5}, 7), 2.15e9);
}

TEST(ColorsLinesCalcTest, DigitSumsWrapInThirtyTwoBits) {
    const Calculator calculator;
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    // 10 × 429496730 is 4 modulo 2^32.
    EXPECT_DOUBLE_EQ(calculator.colors3lines_calc({429496730, 3, 0}), 7);
    EXPECT_DOUBLE_EQ(calculator.colors5lines_calc({42949673, 0, 4}, 0), 8);
    EXPECT_TRUE(std::isfinite(calculator.colors5lines_calc({max, max, max}, 0)));
}

// ---------------------------------------------------------------------------------------------
// code3_to_lines

struct Code3Case {
    double x;
    _QRTXCode3 expected;
};

std::ostream& operator<<(std::ostream& os, const Code3Case& c) {
    return os << "x = " << testsupport::shortestText(c.x);
}

class Code3ToLinesTest : public ::testing::TestWithParam<Code3Case> {};

TEST_P(Code3ToLinesTest, GivesTheTruncatedTwoDigitsAndTheExponent) {
    EXPECT_EQ(Calculator{}.code3_to_lines(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Code3ToLinesTest,
                         ::testing::Values(Code3Case{4700, {4, 7, 2}}, Code3Case{47, {4, 7, 0}},
                                           Code3Case{0.47, {4, 7, -2}}, Code3Case{1, {1, 0, -1}},
                                           Code3Case{0.1, {1, 0, -2}}, Code3Case{0.01, {1, 0, -3}},
                                           Code3Case{static_cast<double>(0.15f), {1, 5, -2}},
                                           Code3Case{4.7e6, {4, 7, 5}}, Code3Case{1.29, {1, 2, -1}},
                                           Code3Case{0, {0, 0, 0}},
                                           // Within a millionth below a power of ten the second digit becomes 10.
                                           Code3Case{99.99999, {9, 10, 0}}),
                         testsupport::PrintedCaseName());

// Values no caller passes. Subnormal values are divided by a normal power of ten: a subnormal
// one is too coarse (9.9e-321 would give the digits 10 and 0).
INSTANTIATE_TEST_SUITE_P(Extreme, Code3ToLinesTest,
                         ::testing::Values(Code3Case{kInf, {0, 0, 0}}, Code3Case{-kInf, {0, 0, 0}},
                                           Code3Case{kNaN, {0, 0, 0}}, Code3Case{-4700, {0, 0, 0}},
                                           Code3Case{1.7e308, {1, 7, 307}}, Code3Case{4.7e-310, {4, 7, -311}},
                                           Code3Case{4.7e-320, {4, 7, -321}}, Code3Case{9.9e-321, {9, 9, -322}}),
                         testsupport::PrintedCaseName());

TEST(Code3ToLinesTest, ASecondDigitOfTenStillGivesTheValue) {
    const Calculator calculator;
    EXPECT_DOUBLE_EQ(calculator.colors3lines_calc(calculator.code3_to_lines(99.99999)), 100);
}

// ---------------------------------------------------------------------------------------------
// code5_to_lines

struct Code5Case {
    double x;
    _QRTXCode5 expected;
};

std::ostream& operator<<(std::ostream& os, const Code5Case& c) {
    return os << "x = " << testsupport::shortestText(c.x);
}

class Code5ToLinesTest : public ::testing::TestWithParam<Code5Case> {};

TEST_P(Code5ToLinesTest, GivesThreeDigitsAndTheMultiplier) {
    EXPECT_EQ(Calculator{}.code5_to_lines(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Code5ToLinesTest,
                         ::testing::Values(Code5Case{475, {4, 7, 5, 0, 0}}, Code5Case{4750, {4, 7, 5, 1, 0}},
                                           Code5Case{1, {1, 0, 0, -2, 0}}, Code5Case{12.3, {1, 2, 3, -1, 0}},
                                           // The multiplier never goes below −2.
                                           Code5Case{0.47, {0, 4, 7, -2, 0}}, Code5Case{0.1, {0, 1, 0, -2, 0}},
                                           Code5Case{0.05, {0, 0, 0, 0, 0}}, Code5Case{0, {0, 0, 0, 0, 0}},
                                           Code5Case{2.15e9, {2, 1, 5, 7, 0}}, Code5Case{100, {1, 0, 0, 0, 0}}),
                         testsupport::PrintedCaseName());

INSTANTIATE_TEST_SUITE_P(Extreme, Code5ToLinesTest,
                         ::testing::Values(Code5Case{kInf, {0, 0, 0, 0, 0}}, Code5Case{kNaN, {0, 0, 0, 0, 0}},
                                           Code5Case{-475, {0, 0, 0, 0, 0}}, Code5Case{1e-320, {0, 0, 0, 0, 0}},
                                           Code5Case{4.75e300, {4, 7, 5, 298, 0}}),
                         testsupport::PrintedCaseName());

// ---------------------------------------------------------------------------------------------
// Reversal

TEST(ReverseCodeTest, ReadsTheBandsFromTheOtherEnd) {
    const Calculator calculator;
    EXPECT_EQ(calculator.reverse_code3({2, 0, 0}), (_QRTXCode3{0, 0, 2}));
    EXPECT_EQ(calculator.reverse_code3({4, 7, 2}), (_QRTXCode3{2, 7, 4}));
    const _QRTXCode5 code{4, 7, 5, 1, 1};
    EXPECT_EQ(calculator.reverse_code5(code), (_QRTXCode5{1, 1, 5, 7, 4}));
    EXPECT_EQ(code, (_QRTXCode5{4, 7, 5, 1, 1}));
    EXPECT_EQ(calculator.reverse_code5(calculator.reverse_code5(code)), code);
}

// ---------------------------------------------------------------------------------------------
// SMD marking characters and tables

struct MarkingCharCase {
    std::string character;
    int64_t expected;
};

std::ostream& operator<<(std::ostream& os, const MarkingCharCase& c) { return os << '"' << c.character << '"'; }

class CharToIntTest : public ::testing::TestWithParam<MarkingCharCase> {};

TEST_P(CharToIntTest, GivesTheMarkingValue) {
    EXPECT_EQ(Calculator{}.char_to_int(GetParam().character), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharToIntTest,
                         ::testing::Values(MarkingCharCase{"0", 0}, MarkingCharCase{"9", 9}, MarkingCharCase{"R", 10},
                                           MarkingCharCase{"r", 10}, MarkingCharCase{"A", 11}, MarkingCharCase{"b", 12},
                                           MarkingCharCase{"C", 13}, MarkingCharCase{"d", 14}, MarkingCharCase{"E", 15},
                                           MarkingCharCase{"f", 16}, MarkingCharCase{"X", 17}, MarkingCharCase{"x", 17},
                                           MarkingCharCase{"S", 18}, MarkingCharCase{"s", 18}, MarkingCharCase{"Y", 19},
                                           MarkingCharCase{"y", 19}, MarkingCharCase{"G", -1}, MarkingCharCase{"H", -1},
                                           MarkingCharCase{"10", -1}, MarkingCharCase{"", -1},
                                           MarkingCharCase{".", -1}),
                         testsupport::PrintedCaseName());

enum class Table { Tolerance, Eia96 };

struct ChipTableCase {
    Table table;
    int64_t code;
    _QRTXCode3 expected;
};

std::ostream& operator<<(std::ostream& os, const ChipTableCase& c) {
    return os << (c.table == Table::Tolerance ? "chip_table_to(" : "chip_table_to1(") << c.code << ")";
}

class ChipTableTest : public ::testing::TestWithParam<ChipTableCase> {};

TEST_P(ChipTableTest, LooksUpTheCode) {
    const ChipTableCase& c = GetParam();
    const Calculator calculator;
    EXPECT_EQ(c.table == Table::Tolerance ? calculator.chip_table_to(c.code) : calculator.chip_table_to1(c.code),
              c.expected);
}

constexpr auto T = Table::Tolerance;
constexpr auto EIA = Table::Eia96;
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(ToleranceCodes, ChipTableTest,
                         ::testing::Values(ChipTableCase{T, 1, {1, 0, 2}}, ChipTableCase{T, 2, {1, 1, 2}},
                                           ChipTableCase{T, 3, {1, 2, 2}}, ChipTableCase{T, 24, {9, 1, 2}},
                                           ChipTableCase{T, 25, {1, 0, 5}}, ChipTableCase{T, 42, {5, 1, 5}},
                                           ChipTableCase{T, 48, {9, 1, 5}}, ChipTableCase{T, 49, {1, 0, 10}},
                                           ChipTableCase{T, 50, {1, 2, 10}}, ChipTableCase{T, 51, {1, 5, 10}},
                                           ChipTableCase{T, 60, {8, 2, 10}}, ChipTableCase{T, 0, {-1, -1, 0}},
                                           ChipTableCase{T, 61, {-1, -1, 0}}, ChipTableCase{T, -1, {-1, -1, 0}},
                                           ChipTableCase{T, kMax64, {-1, -1, 0}},
                                           ChipTableCase{T, kMin64, {-1, -1, 0}}),
                         testsupport::PrintedCaseName());

INSTANTIATE_TEST_SUITE_P(Eia96Codes, ChipTableTest,
                         ::testing::Values(ChipTableCase{EIA, 1, {1, 0, 0}}, ChipTableCase{EIA, 2, {1, 0, 2}},
                                           ChipTableCase{EIA, 30, {2, 0, 0}}, ChipTableCase{EIA, 68, {4, 9, 9}},
                                           ChipTableCase{EIA, 95, {9, 5, 3}}, ChipTableCase{EIA, 96, {9, 7, 6}},
                                           ChipTableCase{EIA, 0, {-1, -1, 0}}, ChipTableCase{EIA, 97, {-1, -1, 0}},
                                           ChipTableCase{EIA, kMin64, {-1, -1, 0}}),
                         testsupport::PrintedCaseName());

TEST(ChipTableTest, EveryEia96CodeIsAnE96Member) {
    const Calculator calculator;
    for (int64_t code = 1; code <= 96; ++code) {
        EXPECT_TRUE(calculator.accuracy_check(calculator.chip_table_to1(code), E96)) << "code " << code;
    }
}

}  // namespace
