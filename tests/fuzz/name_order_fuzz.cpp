// Two names of any bytes through both name orders: answers are −1, 0 or 1, a name equals
// itself, and swapping the names swaps the answer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/numeric_name_order.h"

namespace {

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

void checkOrder(int (*compare)(const std::string&, const std::string&), const std::string& a, const std::string& b) {
    const int forward = compare(a, b);
    check(forward >= -1 && forward <= 1);
    check(compare(b, a) == -forward);
    check(compare(a, a) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string a = provider.ConsumeRandomLengthString(64);
    const std::string b = provider.ConsumeRemainingBytesAsString();
    checkOrder(&psuedoNumericCompare, a, b);
    checkOrder(&psuedoNumericComparePIC8, a, b);
    return 0;
}
