#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Numbers read from text the way the platform's string objects read them: leading blanks are
// skipped, an optional sign and the longest number that follows are taken, trailing text is
// ignored, and text without a number gives 0. Independent of the C locale.
std::int64_t textIntegerValue(std::string_view text);  // clamped to the 64-bit range
std::int32_t textIntValue(std::string_view text);      // clamped to the 32-bit range
double textDoubleValue(std::string_view text);         // '.' is the decimal separator
// True for a leading "Y", "y", "T", "t" or digit 1-9 (after blanks, a sign and zeros).
bool textBoolValue(std::string_view text);

// A number as the platform's number objects print it: integers as their digits, reals as "%.16g"
// prints them (0.8, 3e-12), except that an integral real prints as its digits, never in
// exponent form (1e8 gives "100000000"), so that a reader of the leading integer sees the value.
std::string numberText(std::int64_t value);
std::string numberText(double value);

// Double to integer without undefined behaviour: truncated toward zero, clamped to the range;
// nullopt for NaN.
std::optional<std::int64_t> truncateToInt64(double value);

}  // namespace foundation
