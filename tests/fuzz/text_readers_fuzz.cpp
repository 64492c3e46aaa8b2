// Typed text through every reader, and what they read through the steps that screens apply
// next. Beyond the sanitizers, a reader never answers NaN and a code never holds a digit
// above 10, whatever the text or the multiplier exponent.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/calculator.h"

namespace {

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

bool isDigitOrTen(int32_t digit) { return digit >= 0 && digit <= 10; }

void throughTheScreenSteps(const Calculator& calculator, double value) {
    for (const bool sub : {true, false}) {
        const _QRTXNormalize split = calculator.normalizeValue(value, sub);
        check(split.exponent % 3 == 0 && split.exponent >= -12 && split.exponent <= 6);
        const _QRTXNormalize split9 = calculator.normalizeValue9(value, sub);
        check(split9.exponent % 3 == 0 && split9.exponent >= -12 && split9.exponent <= 9);
        (void)calculator.qrtx_round3_float(split.mantissa, 3);
    }
    (void)calculator.qrtx_round(value, 2);
    (void)calculator.qrtx_round3(value, 3);
    (void)calculator.qrtx_round3_float(value, 3);

    const _QRTXCode3 code = calculator.code3_to_lines(value);
    check(isDigitOrTen(code.line1) && isDigitOrTen(code.line2));
    (void)calculator.colors3lines_calc(code);
    const _QRTXCode5 code5 = calculator.code5_to_lines(value);
    check(isDigitOrTen(code5.digit1) && isDigitOrTen(code5.digit2) && isDigitOrTen(code5.digit3));
    (void)calculator.colors5lines_calc({code5.digit1, code5.digit2, code5.digit3}, code5.multiplier);
    for (int32_t series = E6; series <= E24; ++series) {
        check(!std::isnan(calculator.nominazeValue(value, series)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // Mostly the exponents that multiplier segments offer, sometimes any at all.
    const int64_t exponent = provider.ConsumeBool() ? provider.ConsumeIntegralInRange<int64_t>(-15, 12)
                                                    : provider.ConsumeIntegral<int64_t>();
    const std::string text = provider.ConsumeRemainingBytesAsString();
    const Calculator calculator;

    const double read4 = calculator.textToDouble(text, exponent);
    const double read7 = calculator.textToDouble6(text, exponent);
    const double readSigned = calculator.textToDoublePM(text, exponent);
    check(!std::isnan(read4) && read4 >= 0);
    check(!std::isnan(read7) && read7 >= 0);
    check(!std::isnan(readSigned));
    throughTheScreenSteps(calculator, read4);
    throughTheScreenSteps(calculator, readSigned);

    check(calculator.textToBin(text) <= 0xFFFFFFFFu);
    (void)calculator.textToOct(text);
    (void)calculator.textToDec(text);
    (void)calculator.textToHex(text);

    for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
        const std::string one(1, text[i]);
        check(calculator.charCheck(one) >= -1 && calculator.charCheck(one) <= 12);
        check(calculator.charCheckB(one) >= -1 && calculator.charCheckB(one) <= 1);
        check(calculator.charCheckO(one) >= -1 && calculator.charCheckO(one) <= 7);
        check(calculator.charCheckH(one) >= -1 && calculator.charCheckH(one) <= 15);
        check(calculator.char_to_int(one) >= -1 && calculator.char_to_int(one) <= 19);
    }
    return 0;
}
