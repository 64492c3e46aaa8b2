#include "platform/foundation/content_type.h"

#include <vector>

namespace foundation {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

ContentType parseContentType(std::string_view header) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t semicolon = header.find(';');
        parts.push_back(header.substr(0, semicolon));
        if (semicolon == std::string_view::npos) break;
        header.remove_prefix(semicolon + 1);
    }
    ContentType type;
    type.mimeType = lowercase(trimmed(parts.front()));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view parameter = trimmed(parts[i]);
        if (parameter.size() < 8 || lowercase(parameter.substr(0, 8)) != "charset=") continue;
        std::string_view charset = trimmed(parameter.substr(8));
        if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"') {
            charset = charset.substr(1, charset.size() - 2);
        }
        type.charset = lowercase(charset);
    }
    return type;
}

}  // namespace foundation
