#include "platform/foundation/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/foundation/c_locale.h"
#include "platform/foundation/number_text.h"

namespace foundation {

namespace {

constexpr int kMaxField = 4096;

struct Directive {
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char conversion = 0;
};

class ArgumentList {
public:
    ArgumentList(const FormatArgument* args, std::size_t count) : args_(args), count_(count) {}
    const FormatArgument* next() { return index_ < count_ ? &args_[index_++] : nullptr; }

private:
    const FormatArgument* args_;
    std::size_t count_;
    std::size_t index_ = 0;
};

std::optional<std::int64_t> asSigned(const FormatArgument& a) {
    switch (a.kind()) {
        case FormatArgument::Kind::Signed: return a.signedValue();
        case FormatArgument::Kind::Unsigned: return static_cast<std::int64_t>(a.unsignedValue());
        case FormatArgument::Kind::Real:
            if (!std::isfinite(a.realValue())) return std::nullopt;
            return truncateToInt64(a.realValue());
        default: return std::nullopt;
    }
}

std::optional<std::uint64_t> asUnsigned(const FormatArgument& a) {
    switch (a.kind()) {
        case FormatArgument::Kind::Unsigned: return a.unsignedValue();
        case FormatArgument::Kind::Signed:
            // A negative int prints as its 32-bit pattern, a negative int64_t as its 64-bit one.
            if (a.bits() <= 32) return static_cast<std::uint32_t>(a.signedValue());
            return static_cast<std::uint64_t>(a.signedValue());
        case FormatArgument::Kind::Real: {
            if (!std::isfinite(a.realValue())) return std::nullopt;
            auto s = truncateToInt64(a.realValue());
            if (!s) return std::nullopt;
            return static_cast<std::uint64_t>(*s);
        }
        default: return std::nullopt;
    }
}

std::optional<double> asReal(const FormatArgument& a) {
    switch (a.kind()) {
        case FormatArgument::Kind::Real: return a.realValue();
        case FormatArgument::Kind::Signed: return static_cast<double>(a.signedValue());
        case FormatArgument::Kind::Unsigned: return static_cast<double>(a.unsignedValue());
        default: return std::nullopt;
    }
}

// The text a number shows for "%@", as the platform's number objects describe themselves.
std::optional<std::string> asText(const FormatArgument& a) {
    switch (a.kind()) {
        case FormatArgument::Kind::Text: return std::string(a.textValue());
        case FormatArgument::Kind::Signed: return std::to_string(a.signedValue());
        case FormatArgument::Kind::Unsigned: return std::to_string(a.unsignedValue());
        case FormatArgument::Kind::Real: {
            const double d = a.realValue();
            if (std::isnan(d)) return std::string("nan");
            if (std::isinf(d)) return std::string(d < 0 ? "-inf" : "inf");
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
            return std::string(buffer, result.ptr);
        }
        default: return std::nullopt;
    }
}

std::string cDirective(const Directive& directive, const char* length, char conversion) {
    std::string s = "%";
    s += directive.flags;
    if (directive.width >= 0) s += std::to_string(directive.width);
    if (directive.precision >= 0) {
        s += '.';
        s += std::to_string(directive.precision);
    }
    s += length;
    s += conversion;
    return s;
}

template <class T>
void appendPrintf(std::string& out, const std::string& fmt, T value) {
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, fmt.c_str(), value);
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(n));
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    out += big;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Width and precision count characters, not bytes, and never cut a character in two.
void appendText(std::string& out, const Directive& directive, std::string_view text) {
    if (directive.precision >= 0) {
        std::size_t chars = 0, i = 0;
        for (; i < text.size(); ++i) {
            if (isContinuation(text[i])) continue;
            if (chars == static_cast<std::size_t>(directive.precision)) break;
            ++chars;
        }
        text = text.substr(0, i);
    }
    std::size_t length = 0;
    for (char c : text)
        if (!isContinuation(c)) ++length;
    const std::size_t pad =
        directive.width > 0 && static_cast<std::size_t>(directive.width) > length ? directive.width - length : 0;
    const bool left = directive.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, ' ');
    out += text;
    if (left) out.append(pad, ' ');
}

int clampField(std::int64_t v) { return static_cast<int>(std::min<std::int64_t>(v, kMaxField)); }

}  // namespace

std::string formatArguments(std::string_view format, const FormatArgument* arguments, std::size_t count) {
    ScopedCLocale cLocale;
    ArgumentList args(arguments, count);
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        Directive directive;
        while (i < format.size() && std::string_view("-+ #0'").find(format[i]) != std::string_view::npos) {
            if (directive.flags.find(format[i]) == std::string::npos) directive.flags += format[i];
            ++i;
        }
        if (i < format.size() && format[i] == '*') {
            ++i;
            const FormatArgument* a = args.next();
            const std::int64_t w = a ? asSigned(*a).value_or(0) : 0;
            if (w < 0) {
                if (directive.flags.find('-') == std::string::npos) directive.flags += '-';
                directive.width = w == std::numeric_limits<std::int64_t>::min() ? kMaxField : clampField(-w);
            } else {
                directive.width = clampField(w);
            }
        } else {
            std::int64_t w = -1;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                w = std::min<std::int64_t>((w < 0 ? 0 : w) * 10 + (format[i++] - '0'), kMaxField);
            directive.width = static_cast<int>(w);
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') {
                ++i;
                const FormatArgument* a = args.next();
                const std::int64_t p = a ? asSigned(*a).value_or(-1) : -1;
                directive.precision = p < 0 ? -1 : clampField(p);
            } else {
                std::int64_t p = 0;
                while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                    p = std::min<std::int64_t>(p * 10 + (format[i++] - '0'), kMaxField);
                directive.precision = static_cast<int>(p);
            }
        }
        while (i < format.size() && std::string_view("hlqjztL").find(format[i]) != std::string_view::npos) ++i;
        if (i >= format.size()) {
            out += format.substr(start);  // a lone "%" at the end stays as written
            break;
        }
        directive.conversion = format[i++];
        switch (directive.conversion) {
            case '%': out += '%'; break;
            case 'd':
            case 'i': {
                const FormatArgument* a = args.next();
                if (auto v = a ? asSigned(*a) : std::nullopt)
                    appendPrintf(out, cDirective(directive, "ll", 'd'), static_cast<long long>(*v));
                break;
            }
            case 'u':
            case 'x':
            case 'X':
            case 'o': {
                const FormatArgument* a = args.next();
                if (auto v = a ? asUnsigned(*a) : std::nullopt)
                    appendPrintf(out, cDirective(directive, "ll", directive.conversion),
                                 static_cast<unsigned long long>(*v));
                break;
            }
            case 'c': {
                const FormatArgument* a = args.next();
                if (auto v = a ? asSigned(*a) : std::nullopt)
                    appendPrintf(out, cDirective(directive, "", 'c'), static_cast<int>(static_cast<unsigned char>(*v)));
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A': {
                const FormatArgument* a = args.next();
                if (auto v = a ? asReal(*a) : std::nullopt)
                    appendPrintf(out, cDirective(directive, "", directive.conversion), *v);
                break;
            }
            case 's':
            case '@': {
                const FormatArgument* a = args.next();
                if (auto text = a ? asText(*a) : std::nullopt) appendText(out, directive, *text);
                break;
            }
            default:
                // Unknown conversions (and "%n", which would write to memory) stay as written.
                out += format.substr(start, i - start);
                break;
        }
    }
    return out;
}

}  // namespace foundation
