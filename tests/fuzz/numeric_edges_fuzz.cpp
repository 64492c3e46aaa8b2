// Raw doubles and integers, NaN, infinities, subnormals and huge magnitudes included, through
// every operation that takes them: no undefined conversion, and no NaN made from a number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/calculator.h"

namespace {

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

bool isDigitOrTen(int32_t digit) { return digit >= 0 && digit <= 10; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const double x = provider.ConsumeFloatingPoint<double>();
    const int64_t n = provider.ConsumeIntegral<int64_t>();
    const int64_t decimals = provider.ConsumeIntegralInRange<int64_t>(0, 6);
    const int32_t series = provider.ConsumeIntegralInRange<int32_t>(-1, 6);
    const _QRTXCode3 code{provider.ConsumeIntegral<int32_t>(), provider.ConsumeIntegral<int32_t>(),
                          provider.ConsumeIntegral<int32_t>()};
    const Calculator calculator;

    (void)calculator.qrtx_round(x, n);
    (void)calculator.qrtx_round3(x, n);
    (void)calculator.qrtx_round3_float(x, n);
    if (!std::isnan(x)) {
        check(!std::isnan(calculator.qrtx_round(x, decimals + 1)));
        check(!std::isnan(calculator.qrtx_round3(x, decimals + 1)));
        check(!std::isnan(calculator.qrtx_round3_float(x, decimals)));
        check(!std::isnan(calculator.nominazeValue(x, series)));
    }

    (void)calculator.normalizeValue(x, true);
    (void)calculator.normalizeValue9(x, false);

    const _QRTXCode3 code3 = calculator.code3_to_lines(x);
    check(isDigitOrTen(code3.line1) && isDigitOrTen(code3.line2));
    const _QRTXCode5 code5 = calculator.code5_to_lines(x);
    check(isDigitOrTen(code5.digit1) && isDigitOrTen(code5.digit2) && isDigitOrTen(code5.digit3));

    (void)calculator.accuracy_check(code, series);
    (void)calculator.colors3lines_calc(code);
    (void)calculator.colors5lines_calc(code, n);
    (void)calculator.reverse_code3(code);
    (void)calculator.chip_table_to(n);
    (void)calculator.chip_table_to1(n);
    return 0;
}
