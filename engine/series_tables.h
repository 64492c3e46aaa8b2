#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Preferred-number series and the SMD marking tables built on them.
namespace zelvor::engine {

// IEC 60063, E6
inline constexpr std::array<int32_t, 6> kIecE6{10, 15, 22, 33, 47, 68};

// IEC 60063, E12
inline constexpr std::array<int32_t, 12> kIecE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// IEC 60063, E24
inline constexpr std::array<int32_t, 24> kIecE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// IEC 60063, E48
inline constexpr std::array<int32_t, 48> kIecE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                                 178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                                 316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                                 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

// IEC 60063, E96
inline constexpr std::array<int32_t, 96> kIecE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// IEC 60063, E192 (the standard keeps 920 where the rounded root would give 919)
inline constexpr std::array<int32_t, 192> kIecE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The E24 values that five-band codes of E24 parts carry (2, 2, 0 for 220) and that E192
// takes in besides its own.
inline constexpr std::array<int32_t, 9> kE192E24Additions{220, 270, 300, 330, 360, 510, 560, 620, 680};

namespace detail {

template <std::size_t N>
consteval std::array<int32_t, N> timesTen(const std::array<int32_t, N>& keys) {
    std::array<int32_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        result[i] = keys[i] * 10;
    }
    return result;
}

// The sorted set of key 0 (a zero-ohm part) and the given keys; N must be its exact size.
template <std::size_t N, std::size_t... Sizes>
consteval std::array<int32_t, N> memberList(const std::array<int32_t, Sizes>&... parts) {
    std::array<int32_t, 1 + (Sizes + ...)> all{};
    std::size_t count = 0;
    all[count++] = 0;
    ((std::ranges::copy(parts, all.begin() + static_cast<std::ptrdiff_t>(count)), count += parts.size()), ...);
    std::ranges::sort(all);
    const auto end = std::unique(all.begin(), all.end());
    if (end - all.begin() != static_cast<std::ptrdiff_t>(N)) {
        throw "member list size differs from the declared count";
    }
    std::array<int32_t, N> result{};
    std::copy(all.begin(), end, result.begin());
    return result;
}

}  // namespace detail

// Member keys by series, sorted: two significant digits for E6 to E24, three for E48 to
// E192, and 0 in every list.
inline constexpr std::array<int32_t, 7> kMembersE6 = detail::memberList<7>(kIecE6);
inline constexpr std::array<int32_t, 13> kMembersE12 = detail::memberList<13>(kIecE12);
inline constexpr std::array<int32_t, 25> kMembersE24 = detail::memberList<25>(kIecE24);
inline constexpr std::array<int32_t, 70> kMembersE48 = detail::memberList<70>(kIecE48, detail::timesTen(kIecE24));
inline constexpr std::array<int32_t, 115> kMembersE96 = detail::memberList<115>(kIecE96, detail::timesTen(kIecE24));
inline constexpr std::array<int32_t, 202> kMembersE192 = detail::memberList<202>(kIecE192, kE192E24Additions);

// Indexed by ESeriesIndex.
inline constexpr std::array<std::span<const int32_t>, 6> ESeriesMemberLists{kMembersE6,  kMembersE12, kMembersE24,
                                                                            kMembersE48, kMembersE96, kMembersE192};

// EIA-96 marking codes: code n (1 to 96) marks the n-th E96 value, ascending.
inline constexpr const std::array<int32_t, 96>& Eia96CodeTable = kIecE96;

// Three-character SMD markings of the 2 %, 5 % and 10 % series: codes 1 to 24 the E24 values
// at 2 %, 25 to 48 the E24 values at 5 %, 49 to 60 the E12 values at 10 %.
struct ToleranceCode {
    int32_t value;  // two significant digits
    int32_t tolerancePercent;
};

namespace detail {

consteval std::array<ToleranceCode, 60> makeToleranceCodeTable() {
    std::array<ToleranceCode, 60> table{};
    std::size_t code = 0;
    for (const int32_t value : kIecE24) {
        table[code++] = {value, 2};
    }
    for (const int32_t value : kIecE24) {
        table[code++] = {value, 5};
    }
    for (const int32_t value : kIecE12) {
        table[code++] = {value, 10};
    }
    return table;
}

}  // namespace detail

// Indexed by code − 1.
inline constexpr std::array<ToleranceCode, 60> ToleranceCodeTable = detail::makeToleranceCodeTable();

}  // namespace zelvor::engine
