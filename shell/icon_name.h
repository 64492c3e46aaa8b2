#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/value.h"

// Icon names of the other-applications list come from the update server and become file names
// in Documents and parts of request URLs, so only plain picture names pass: ASCII letters,
// digits, ".", "_" and "-", no leading dot, ending in ".png", at most kMaximumLength characters.
// The same checked name serves the existence check, the request and the write.
namespace others_icons {

inline constexpr std::size_t kMaximumLength = 128;

bool isValidIconName(std::string_view name);
// The entry's "icon" when it is a string that passes; nullopt for anything else.
std::optional<std::string> validIconName(const foundation::Value& icon);
// The double-resolution twin of a valid name: "@2x" before the extension ("a.png" -> "a@2x.png");
// empty for a name that does not pass.
std::string retinaTwinName(const std::string& validName);

}  // namespace others_icons
