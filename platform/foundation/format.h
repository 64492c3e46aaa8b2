#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

// One argument of format(), keeping its kind and, for integers, its width in bits (so that
// "%u" of -1 as int gives 4294967295 as in C).
class FormatArgument {
public:
    enum class Kind { None, Signed, Unsigned, Real, Text };

    FormatArgument() = default;
    template <std::integral T>
    FormatArgument(T v) : bits_(sizeof(T) < 4 ? 32 : static_cast<int>(sizeof(T) * 8)) {  // C promotion
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = static_cast<std::int64_t>(v);
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = static_cast<std::uint64_t>(v);
        }
    }
    FormatArgument(double v) : kind_(Kind::Real), real_(v) {}
    FormatArgument(float v) : kind_(Kind::Real), real_(static_cast<double>(v)) {}  // as C promotes
    FormatArgument(long double v) : kind_(Kind::Real), real_(static_cast<double>(v)) {}
    FormatArgument(const char* s) : kind_(Kind::Text), text_(s ? std::string_view(s) : "(null)") {}
    FormatArgument(std::string_view s) : kind_(Kind::Text), text_(s) {}
    FormatArgument(const std::string& s) : kind_(Kind::Text), text_(s) {}

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    double realValue() const { return real_; }
    std::string_view textValue() const { return text_; }

private:
    Kind kind_ = Kind::None;
    int bits_ = 64;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

// printf formatting with "%@" for strings, independent of the C locale. Flags "-+ #0'", width
// and precision (numbers or "*"), the conversions d i u x X o c s @ f F e E g G a A and "%%";
// length modifiers (hh h l ll q j z t L) are accepted and ignored, the argument's own type
// decides. Each numeric conversion is done by snprintf, so "%g", "%2d" and "%.3f" print
// exactly as in C. A missing argument, or one of a kind the conversion cannot use (text for
// "%d"), prints nothing; a number for "%@" or "%s" prints its decimal text. Widths and
// precisions above 4096 are cut to 4096.
std::string formatArguments(std::string_view format, const FormatArgument* arguments, std::size_t count);

template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
    const FormatArgument list[] = {FormatArgument(args)..., FormatArgument()};
    return formatArguments(fmt, list, sizeof...(Args));
}

}  // namespace foundation
