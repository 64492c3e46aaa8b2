#include <cmath>

#include "engine/calculator.h"
#include "engine/saturating_cast.h"

using zelvor::engine::saturating_cast;

namespace {

using Classifier = int64_t (Calculator::*)(const std::string&) const;

// Binary fields hold 32 bits; digits typed beyond them are ignored.
constexpr int kBinaryDigits = 32;

// Each addition is made in double precision and truncated back, as the converter always has,
// so sums above 2^53 round. A zero adds nothing, which keeps 0 × ∞ (a weight beyond the double
// range) from turning the sum into NaN.
uint64_t addDigit(uint64_t sum, int64_t digit, double weight) {
    const double term = digit == 0 ? 0.0 : static_cast<double>(digit) * weight;
    return saturating_cast<uint64_t>(static_cast<double>(sum) + term);
}

uint64_t readInBase(const Calculator& calculator, const std::string& text, Classifier classify, int64_t base) {
    uint64_t sum = 0;
    double taken = 0;
    for (std::size_t i = text.size(); i > 0; --i) {
        const int64_t digit = (calculator.*classify)(std::string(1, text[i - 1]));
        if (digit < 0 || digit >= base) {
            continue;
        }
        sum = addDigit(sum, digit, std::pow(static_cast<double>(base), taken));
        taken += 1;
    }
    return sum;
}

}  // namespace

int64_t Calculator::charCheckB(const std::string& character) const {
    if (character == "0") {
        return 0;
    }
    if (character == "1") {
        return 1;
    }
    return -1;
}

int64_t Calculator::charCheckO(const std::string& character) const {
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '7') {
        return character[0] - '0';
    }
    return -1;
}

int64_t Calculator::charCheckH(const std::string& character) const {
    if (character.size() != 1) {
        return -1;
    }
    const char c = character[0];
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

uint64_t Calculator::textToBin(const std::string& text) const {
    int64_t binaryDigits = 0;
    for (const char c : text) {
        if (charCheckB(std::string(1, c)) >= 0) {
            ++binaryDigits;
        }
    }
    // Reading from the right, the digits right of the 32nd from the left are passed over.
    int64_t passOver = binaryDigits > kBinaryDigits ? binaryDigits - kBinaryDigits : 0;
    uint64_t sum = 0;
    double taken = 0;
    for (std::size_t i = text.size(); i > 0; --i) {
        const int64_t digit = charCheckB(std::string(1, text[i - 1]));
        if (digit < 0) {
            continue;
        }
        if (passOver > 0) {
            --passOver;
            continue;
        }
        sum = addDigit(sum, digit, std::exp2(taken));
        taken += 1;
    }
    return sum;
}

uint64_t Calculator::textToOct(const std::string& text) const {
    return readInBase(*this, text, &Calculator::charCheckO, 8);
}

uint64_t Calculator::textToDec(const std::string& text) const {
    // charCheck's separator and minus classes (10 and 12) are no decimal digits.
    return readInBase(*this, text, &Calculator::charCheck, 10);
}

uint64_t Calculator::textToHex(const std::string& text) const {
    return readInBase(*this, text, &Calculator::charCheckH, 16);
}
