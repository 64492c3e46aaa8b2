#include <cmath>

#include "engine/calculator.h"
#include "engine/saturating_cast.h"
#include "engine/series_tables.h"

using zelvor::engine::saturating_cast;

namespace {

int32_t wrapToInt32(int64_t value) { return static_cast<int32_t>(value); }

// Digit values above the decimal ones, upper and lower case alike.
struct MarkingLetter {
    char upper;
    int64_t value;
};
constexpr MarkingLetter kMarkingLetters[] = {
    {'R', 10}, {'A', 11}, {'B', 12}, {'C', 13}, {'D', 14}, {'E', 15}, {'F', 16}, {'X', 17}, {'S', 18}, {'Y', 19},
};

constexpr _QRTXCode3 kNoCode{-1, -1, 0};

// x / 10^p for x whose power of ten p lies below the normal range of doubles: dividing by a
// subnormal or zero power would give an imprecise or infinite quotient.
double dividedByPowerOfTen(double x, int32_t p) {
    if (p >= -307) {
        return x / std::pow(10.0, p);
    }
    return x * 1e20 / std::pow(10.0, p + 20);
}

}  // namespace

double Calculator::colors3lines_calc(_QRTXCode3 code) const {
    const int32_t digits = wrapToInt32(10 * static_cast<int64_t>(code.line1) + code.line2);
    return static_cast<double>(digits) * std::pow(10.0, code.line3);
}

double Calculator::colors5lines_calc(_QRTXCode3 digits, int64_t exponent) const {
    const int32_t value =
        wrapToInt32(100 * static_cast<int64_t>(digits.line1) + 10 * static_cast<int64_t>(digits.line2) + digits.line3);
    return static_cast<double>(value) * std::pow(10.0, static_cast<double>(exponent));
}

_QRTXCode3 Calculator::code3_to_lines(double x) const {
    // Zero has the code (0, 0, 0); negative and non-finite values have no code and get the same.
    if (!(x > 0) || !std::isfinite(x)) {
        return {0, 0, 0};
    }
    const int32_t p = saturating_cast<int32_t>(std::floor(std::log10(x))) - 1;
    const float b = static_cast<float>(dividedByPowerOfTen(x, p));
    const int32_t line1 = saturating_cast<int32_t>(b / 10.0f);
    const float rest = b - static_cast<float>(10 * line1);
    const int32_t line2 = saturating_cast<int32_t>(static_cast<double>(rest) + 0.00001);
    const int32_t line3 = line1 == 0 && line2 == 0 ? 0 : p;
    return {line1, line2, line3};
}

_QRTXCode5 Calculator::code5_to_lines(double x) const {
    if (!(x > 0) || !std::isfinite(x)) {
        return {0, 0, 0, 0, 0};
    }
    int32_t decade = saturating_cast<int32_t>(std::log10(x));
    if (x < 1) {
        --decade;
    }
    const int32_t p = decade > 0 ? decade - 2 : -2;
    const float s = static_cast<float>(x / std::pow(10.0, p));
    const int32_t digit1 = saturating_cast<int32_t>(s / 100.0f);
    const float t = (s - static_cast<float>(100 * digit1)) / 10.0f;
    const int32_t digit2 = saturating_cast<int32_t>(static_cast<double>(t) + 0.00001);
    const float last = t * 10.0f - static_cast<float>(10 * digit2);
    int32_t digit3 = saturating_cast<int32_t>(static_cast<double>(last) + 0.00001);
    int32_t multiplier = p;
    if (digit1 == 0 && digit2 == 0) {
        digit3 = 0;
        multiplier = 0;
    }
    return {digit1, digit2, digit3, multiplier, 0};
}

_QRTXCode3 Calculator::reverse_code3(_QRTXCode3 code) const { return {code.line3, code.line2, code.line1}; }

_QRTXCode5 Calculator::reverse_code5(_QRTXCode5 code) const {
    return {code.tolerance, code.multiplier, code.digit3, code.digit2, code.digit1};
}

int64_t Calculator::char_to_int(const std::string& character) const {
    if (character.size() != 1) {
        return -1;
    }
    const char c = character[0];
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const MarkingLetter& letter : kMarkingLetters) {
        if (letter.upper == upper) {
            return letter.value;
        }
    }
    return -1;
}

_QRTXCode3 Calculator::chip_table_to(int64_t code) const {
    const auto& table = zelvor::engine::ToleranceCodeTable;
    if (code < 1 || code > static_cast<int64_t>(table.size())) {
        return kNoCode;
    }
    const auto& entry = table[static_cast<std::size_t>(code - 1)];
    return {entry.value / 10, entry.value % 10, entry.tolerancePercent};
}

_QRTXCode3 Calculator::chip_table_to1(int64_t code) const {
    const auto& table = zelvor::engine::Eia96CodeTable;
    if (code < 1 || code > static_cast<int64_t>(table.size())) {
        return kNoCode;
    }
    const int32_t value = table[static_cast<std::size_t>(code - 1)];
    return {value / 100, value / 10 % 10, value % 10};
}
