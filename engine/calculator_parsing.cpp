#include "engine/calculator.h"

#include <cmath>
#include <limits>

#include "engine/saturating_cast.h"

using zelvor::engine::saturating_cast;

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the single-precision steps rely on IEEE rounding, overflow to infinity included");

namespace {

constexpr int64_t kClassMinus = 12;
constexpr int64_t kClassSeparator = 10;

// The typed number times 10^exponent. Reads right to left so that each digit's weight is the count of digits already
// taken; skipped characters take no decimal place. Works on bytes: no byte of a multi-byte UTF-8 character is a digit,
// a separator or a minus sign, so such a character is skipped as a whole.
double scanDecimal(const Calculator& calculator, const std::string& text, int64_t exponent) {
    int64_t digits = 0;
    int64_t taken = 0;
    int64_t marker = 1;  // 1 until a separator is seen, then minus the digits right of it
    for (std::size_t i = text.size(); i > 0; --i) {
        const int64_t cls = calculator.charCheck(std::string(1, text[i - 1]));
        if (cls >= 0 && cls <= 9) {
            // A zero adds nothing; keeping 0 × 10^k out of the sum keeps 0 × ∞ (more than 308
            // digits) from making the sum NaN. The round trip through double stays as it was.
            const double weight =
                cls == 0 ? 0.0 : static_cast<double>(cls) * std::pow(10.0, static_cast<double>(taken));
            digits = saturating_cast<int64_t>(static_cast<double>(digits) + weight);
            ++taken;
        } else if (cls == kClassSeparator && marker == 1) {
            marker = -taken;
        }
    }

    if (digits == 0) {
        return 0.0;
    }
    const double decimals = marker <= 0 ? static_cast<double>(marker) : 0.0;
    const double scale = std::pow(10.0, static_cast<double>(exponent));
    double value = static_cast<double>(digits) * std::pow(10.0, decimals) * scale;
    if (std::isnan(value)) {
        // The decimals underflowed to 0 and the multiplier overflowed; both powers at once are finite.
        value = static_cast<double>(digits) * std::pow(10.0, decimals + static_cast<double>(exponent));
    }
    return value;
}

// The power of ten that puts g's mantissa between 1 and 10; 0.1 and 0.01 get the mantissa 10.
double decadeOf(double g) {
    int64_t e = saturating_cast<int64_t>(std::log10(g));
    if (g > 0 && g < 1) {
        --e;
    }
    return std::pow(10.0, static_cast<double>(e));
}

// Rounds to significant digits and lifts, so that a value typed exactly at a limit reads
// just above it.
double roundAndLift(double g, double scale) {
    if (g == 0) {
        return 0.0;
    }
    if (!std::isfinite(g)) {
        return g;
    }
    const double m = decadeOf(g);
    if (m == 0) {
        return g;  // below the smallest decade a double reaches: nothing left to round
    }
    const double r = std::round(g / m * scale);
    return m * (r / scale + 0.000000001);
}

double toSingle(double x) { return static_cast<double>(static_cast<float>(x)); }

// 10^(n − 1) without forming n − 1 in integer arithmetic.
double powerBelow(int64_t n) { return std::pow(10.0, static_cast<double>(n) - 1.0); }

// Shared by qrtx_round and qrtx_round3 once the zero cases are settled.
double roundSignificantSingle(double x, int64_t n) {
    // The logarithm of a negative value is undefined; it counts as 0 (f = 1).
    int64_t e = x > 0 ? saturating_cast<int64_t>(std::log10(x)) : 0;
    if (x > 0 && x < 1) {
        --e;
    }
    if (e < 0) {
        e = -1;
    }
    const double f = std::pow(10.0, static_cast<double>(e));
    const double s = powerBelow(n);
    const double r = std::round(s * toSingle(x / f));
    return toSingle(f * toSingle(r / s));
}

}  // namespace

int64_t Calculator::charCheck(const std::string& character) const {
    if (character.size() != 1) {
        return -1;
    }
    const char c = character[0];
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c == '.' || c == ',') {
        return kClassSeparator;
    }
    if (c == '-') {
        return kClassMinus;
    }
    return -1;
}

double Calculator::textToDouble(const std::string& text, int64_t exponent) const {
    return roundAndLift(scanDecimal(*this, text, exponent), 1000.0);
}

double Calculator::textToDouble6(const std::string& text, int64_t exponent) const {
    return roundAndLift(scanDecimal(*this, text, exponent), 1000000.0);
}

double Calculator::textToDoublePM(const std::string& text, int64_t exponent) const {
    const double g = scanDecimal(*this, text, exponent);
    double result = g;
    if (g != 0 && std::isfinite(g)) {
        const double m = decadeOf(g);
        if (m != 0) {
            result = m * (g / m);
        }
    }
    const bool negative = !text.empty() && charCheck(text.substr(0, 1)) == kClassMinus;
    return negative ? -result : result;
}

double Calculator::qrtx_round(double x, int64_t n) const {
    if (std::isnan(x) || x == std::numeric_limits<double>::infinity()) {
        return x;  // nothing to round; an infinite decade would turn it into NaN
    }
    if (x < 0.1) {
        return 0.0;
    }
    return roundSignificantSingle(x, n);
}

double Calculator::qrtx_round3(double x, int64_t n) const {
    if (x == 0) {
        return 0.0;
    }
    if (!std::isfinite(x)) {
        return x;
    }
    return roundSignificantSingle(x, n);
}

double Calculator::qrtx_round3_float(double x, int64_t n) const {
    const double a = std::fabs(x);
    double whole = a;
    double fraction = 0.0;
    // From 2^52 up every double is whole, so magnitudes the integer part cannot hold (and NaN
    // and infinities) have nothing to round.
    if (a < 0x1p63) {
        whole = static_cast<double>(saturating_cast<int64_t>(a));
        const double f = a - whole;
        if (f != 0) {
            const double s = powerBelow(n);
            const double r = std::round(s * toSingle(f / 0.1));
            fraction = 0.1 * toSingle(r / s);
        }
    }
    const double result = toSingle(whole + fraction);
    return x < 0 ? -result : result;
}
