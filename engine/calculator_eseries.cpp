#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/calculator.h"
#include "engine/series_tables.h"

namespace {

// The codes may carry any values; the keys are formed as 32-bit integers that wrap, not as
// signed overflow.
int32_t wrapToInt32(int64_t value) { return static_cast<int32_t>(value); }

struct Candidate {
    int32_t key;  // two significant digits
    int32_t exponent;
};

_QRTXCode3 codeOf(Candidate candidate) { return {candidate.key / 10, candidate.key % 10, candidate.exponent}; }

}  // namespace

bool Calculator::accuracy_check(_QRTXCode3 code, int32_t series) const {
    if (series < E6 || series > E192) {
        return false;
    }
    const int64_t line1 = code.line1;
    const int64_t line2 = code.line2;
    const int64_t line3 = code.line3;
    const int32_t key = series <= E24 ? wrapToInt32(10 * line1 + line2) : wrapToInt32(100 * line1 + 10 * line2 + line3);
    return std::ranges::binary_search(zelvor::engine::ESeriesMemberLists[static_cast<std::size_t>(series)], key);
}

double Calculator::nominazeValue(double x, int32_t series) const {
    if (series < E6 || series > E24) {
        return 1.0;
    }
    if (std::isnan(x) || x == std::numeric_limits<double>::infinity()) {
        return x;
    }
    if (x < 0) {
        // No caller passes one; snapping the magnitude keeps the search within the keys.
        return -nominazeValue(-x, series);
    }

    const bool belowOne = x < 1;
    const double y = belowOne ? 10 * x : x;
    const _QRTXCode3 code = code3_to_lines(y);
    const int32_t key = 10 * code.line1 + code.line2;

    Candidate lower{key, code.line3};
    Candidate upper{key, code.line3};
    bool upperInNextDecade = false;
    if (!accuracy_check(code, series)) {
        // Key 0 is a member of every series, so the downward search ends.
        do {
            --lower.key;
        } while (lower.key > 0 && !accuracy_check(codeOf(lower), series));
        // 10 is a member of every series, so the upward search ends in the next decade at the latest.
        do {
            ++upper.key;
            if (upper.key >= 100) {
                upper = {10, code.line3 + 1};
                upperInNextDecade = true;
            }
        } while (!accuracy_check(codeOf(upper), series));
    }

    const int32_t distanceDown = key - lower.key;
    const int32_t distanceUp = upperInNextDecade ? 100 - key : upper.key - key;
    const Candidate winner = distanceDown < distanceUp ? lower : upper;
    const double snapped = colors3lines_calc(codeOf(winner));
    return belowOne ? snapped / 10 : snapped;
}
