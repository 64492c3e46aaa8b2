#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/calculator.h"
#include "tests/support/case_names.h"

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// ---------------------------------------------------------------------------------------------
// Digit classifiers

enum class Base { Bin, Oct, Dec, Hex };

const char* nameOf(Base base) {
    switch (base) {
        case Base::Bin: return "bin";
        case Base::Oct: return "oct";
        case Base::Dec: return "dec";
        case Base::Hex: return "hex";
    }
    return "?";
}

struct DigitCase {
    std::string character;
    int64_t bin;
    int64_t oct;
    int64_t hex;
};

std::ostream& operator<<(std::ostream& os, const DigitCase& c) { return os << '"' << c.character << '"'; }

class DigitClassifierTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitClassifierTest, ClassifiesWholeStrings) {
    const DigitCase& c = GetParam();
    const Calculator calculator;
    EXPECT_EQ(calculator.charCheckB(c.character), c.bin);
    EXPECT_EQ(calculator.charCheckO(c.character), c.oct);
    EXPECT_EQ(calculator.charCheckH(c.character), c.hex);
}

INSTANTIATE_TEST_SUITE_P(Characters, DigitClassifierTest,
                         ::testing::Values(DigitCase{"0", 0, 0, 0}, DigitCase{"1", 1, 1, 1}, DigitCase{"2", -1, 2, 2},
                                           DigitCase{"7", -1, 7, 7}, DigitCase{"8", -1, -1, 8},
                                           DigitCase{"9", -1, -1, 9}, DigitCase{"A", -1, -1, 10},
                                           DigitCase{"a", -1, -1, 10}, DigitCase{"F", -1, -1, 15},
                                           DigitCase{"f", -1, -1, 15}, DigitCase{"G", -1, -1, -1},
                                           DigitCase{"x", -1, -1, -1}, DigitCase{"-", -1, -1, -1},
                                           DigitCase{"", -1, -1, -1}, DigitCase{"10", -1, -1, -1},
                                           DigitCase{"1 ", -1, -1, -1}),
                         testsupport::PrintedCaseName());

// ---------------------------------------------------------------------------------------------
// Readers

struct BaseTextCase {
    Base base;
    std::string text;
    uint64_t expected;
};

std::ostream& operator<<(std::ostream& os, const BaseTextCase& c) {
    return os << nameOf(c.base) << " \"" << (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) << '"';
}

uint64_t read(const Calculator& calculator, Base base, const std::string& text) {
    switch (base) {
        case Base::Bin: return calculator.textToBin(text);
        case Base::Oct: return calculator.textToOct(text);
        case Base::Dec: return calculator.textToDec(text);
        case Base::Hex: return calculator.textToHex(text);
    }
    return 0;
}

class BaseReaderTest : public ::testing::TestWithParam<BaseTextCase> {};

TEST_P(BaseReaderTest, ReadsTheDigitsOfItsBase) {
    EXPECT_EQ(read(Calculator{}, GetParam().base, GetParam().text), GetParam().expected);
}

constexpr auto BIN = Base::Bin;
constexpr auto OCT = Base::Oct;
constexpr auto DEC = Base::Dec;
constexpr auto HEX = Base::Hex;

const std::string kGrouped = "11111111 00000000 10101010 01010101";

INSTANTIATE_TEST_SUITE_P(
    Texts, BaseReaderTest,
    ::testing::Values(
        BaseTextCase{HEX, "0x1F", 31}, BaseTextCase{HEX, "ff", 255}, BaseTextCase{HEX, "FF", 255},
        BaseTextCase{HEX, "DeadBeef", 0xDEADBEEF}, BaseTextCase{HEX, "FFFFFFFFFFFFFFFF", kMax},
        BaseTextCase{DEC, "12 34", 1234}, BaseTextCase{DEC, "-5", 5}, BaseTextCase{DEC, "1.5", 15},
        BaseTextCase{OCT, "178", 15}, BaseTextCase{OCT, "777", 511}, BaseTextCase{BIN, "1010b", 10},
        BaseTextCase{BIN, "2101", 5},
        // Only the first 32 binary digits count.
        BaseTextCase{BIN, std::string(33, '1'), 4294967295}, BaseTextCase{BIN, std::string(32, '1'), 4294967295},
        BaseTextCase{BIN, "1" + std::string(32, '0'), 2147483648}, BaseTextCase{BIN, kGrouped, 0xFF00AA55},
        BaseTextCase{BIN, "11111111000000001010101001010101", 0xFF00AA55},
        BaseTextCase{BIN, kGrouped + " 1", 0xFF00AA55},
        // No digits of the base.
        BaseTextCase{BIN, "", 0}, BaseTextCase{OCT, "", 0}, BaseTextCase{DEC, "", 0}, BaseTextCase{HEX, "", 0},
        BaseTextCase{BIN, "23", 0}, BaseTextCase{OCT, "89", 0}, BaseTextCase{DEC, "abc", 0},
        BaseTextCase{HEX, "xyz", 0},
        // Saturation at 2^64 − 1; above 2^53 the double additions round.
        BaseTextCase{DEC, "999999999999999999999", kMax}, BaseTextCase{DEC, "18446744073709551615", kMax},
        BaseTextCase{DEC, "9007199254740993", 9007199254740992}, BaseTextCase{HEX, "1FFFFFFFFFFFFFFFF", kMax}),
    testsupport::PrintedCaseName());

// Weights beyond the double range: a zero digit there used to turn the sum into NaN.
INSTANTIATE_TEST_SUITE_P(BeyondTheDoubleRange, BaseReaderTest,
                         ::testing::Values(BaseTextCase{HEX, std::string(300, '0') + "1", 1},
                                           BaseTextCase{HEX, "1" + std::string(300, '0'), kMax},
                                           BaseTextCase{OCT, std::string(400, '0') + "7", 7},
                                           BaseTextCase{DEC, std::string(400, '0') + "7", 7},
                                           BaseTextCase{DEC, std::string(400, '9'), kMax},
                                           BaseTextCase{BIN, std::string(4000, '0') + "1", 0},
                                           BaseTextCase{BIN, std::string(4000, '1'), 4294967295}),
                         testsupport::PrintedCaseName());

}  // namespace
