#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace zelvor::engine {

// Converting a double that an integer type cannot hold is undefined behaviour, and the
// values the engine converts come from logarithms, sums of digit powers and user text, so
// infinities, NaN and magnitudes of 2^63 and more do reach these steps. Every double-to-
// integer step goes through here: the value is truncated towards zero when it fits, held at
// the type's limit when it does not, and NaN becomes 0.
template <std::integral T>
constexpr T saturating_cast(double x) noexcept {
    using Limits = std::numeric_limits<T>;
    // 2^digits is the first whole value above the type's maximum; it is exact as a double.
    constexpr double upper = static_cast<double>(T{1} << (Limits::digits - 1)) * 2.0;
    constexpr double lower = Limits::is_signed ? -upper : -1.0;
    if (x != x) {
        return T{0};
    }
    if (x >= upper) {
        return Limits::max();
    }
    if (x <= lower) {
        return Limits::min();
    }
    return static_cast<T>(x);
}

}  // namespace zelvor::engine
