#include "shell/icon_name.h"

#include "platform/foundation/file_manager.h"

namespace others_icons {

namespace {

constexpr std::string_view kExtension = ".png";

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

bool endsWithExtension(std::string_view name) {
    if (name.size() < kExtension.size()) return false;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kExtension[i]) return false;
    }
    return true;
}

}  // namespace

bool isValidIconName(std::string_view name) {
    // At least one character before the extension, and that one no dot.
    if (name.size() <= kExtension.size() || name.size() > kMaximumLength || name.front() == '.') return false;
    for (const char c : name) {
        if (!isNameCharacter(c)) return false;
    }
    return endsWithExtension(name) && foundation::isSafeFileName(name);
}

std::optional<std::string> validIconName(const foundation::Value& icon) {
    const std::string* name = icon.asString();
    if (!name || !isValidIconName(*name)) return std::nullopt;
    return *name;
}

std::string retinaTwinName(const std::string& validName) {
    if (!isValidIconName(validName)) return {};
    const std::size_t cut = validName.size() - kExtension.size();
    return validName.substr(0, cut) + "@2x" + validName.substr(cut);
}

}  // namespace others_icons
