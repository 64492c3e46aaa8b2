#include "platform/foundation/strings_table.h"

#include <QString>

#include <cstdint>

#include "platform/foundation/file_manager.h"

namespace foundation {

namespace {

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isBareChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == ':' || c == '.' || c == '/' || c == '-';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<std::map<std::string, std::string, std::less<>>> parse() {
        std::map<std::string, std::string, std::less<>> table;
        for (;;) {
            if (!skipSpaceAndComments()) return std::nullopt;
            if (pos_ >= text_.size()) return table;
            auto key = readToken();
            if (!key) return std::nullopt;
            if (!skipSpaceAndComments()) return std::nullopt;
            std::string value;
            if (peek() == '=') {
                ++pos_;
                if (!skipSpaceAndComments()) return std::nullopt;
                auto v = readToken();
                if (!v) return std::nullopt;
                value = std::move(*v);
                if (!skipSpaceAndComments()) return std::nullopt;
            } else {
                value = *key;
            }
            if (peek() != ';') return std::nullopt;
            ++pos_;
            table.insert_or_assign(std::move(*key), std::move(value));
        }
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // False on an unterminated block comment.
    bool skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "/*") {
                const auto end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) return false;
                pos_ = end + 2;
            } else if (text_.substr(pos_, 2) == "//") {
                const auto end = text_.find('\n', pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                break;
            }
        }
        return true;
    }

    std::optional<std::string> readToken() {
        if (peek() == '"') return readQuoted();
        std::string word;
        while (pos_ < text_.size() && isBareChar(text_[pos_])) word += text_[pos_++];
        if (word.empty()) return std::nullopt;
        return word;
    }

    std::optional<std::string> readQuoted() {
        ++pos_;  // opening quote
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return std::nullopt;
            const char e = text_[pos_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '0': out += '\0'; break;
                case 'U':
                case 'u': {
                    auto cp = readHex4();
                    if (!cp) return std::nullopt;
                    // A surrogate pair written as two escapes is one character.
                    if (*cp >= 0xD800 && *cp <= 0xDBFF && text_.substr(pos_, 2) == "\\U") {
                        const std::size_t save = pos_;
                        pos_ += 2;
                        auto low = readHex4();
                        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                            cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            pos_ = save;
                        }
                    }
                    if (*cp >= 0xD800 && *cp <= 0xDFFF) cp = 0xFFFD;
                    appendUtf8(out, *cp);
                    break;
                }
                default: out += e; break;  // \" \\ \' and any other escaped character
            }
        }
        return std::nullopt;  // unterminated
    }

    std::optional<std::uint32_t> readHex4() {
        if (pos_ + 4 > text_.size()) return std::nullopt;
        std::uint32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hexValue(text_[pos_ + static_cast<std::size_t>(k)]);
            if (h < 0) return std::nullopt;
            cp = cp * 16 + static_cast<std::uint32_t>(h);
        }
        pos_ += 4;
        return cp;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::map<std::string, std::string, std::less<>>> parseStringsTable(std::string_view text) {
    std::string converted;
    const bool utf16le = text.starts_with("\xFF\xFE");
    const bool utf16be = text.starts_with("\xFE\xFF");
    if (utf16le || utf16be) {
        if (text.size() % 2 != 0) return std::nullopt;
        std::u16string units;
        for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
            const auto a = static_cast<unsigned char>(text[i]);
            const auto b = static_cast<unsigned char>(text[i + 1]);
            units.push_back(static_cast<char16_t>(utf16le ? (a | (b << 8)) : ((a << 8) | b)));
        }
        converted = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString();
        text = converted;
    } else if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Text that is no UTF-8 is damaged like any other malformed table.
    if (!isValidUtf8(text)) return std::nullopt;
    return Parser(text).parse();
}

}  // namespace foundation
