#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Reads a string table in the platform's ".strings" format:
//   /* comment */  // comment
//   "key" = "value";
//   "key";                      (the value is the key)
// Keys and values are quoted (escapes \" \\ \n \t \r \' \0 and \Uxxxx) or bare words of
// letters, digits and _$:./-. The text is UTF-8 (a byte-order mark is dropped); UTF-16 with a
// byte-order mark is accepted too. A later entry with the same key wins.
// nullopt when the text is malformed anywhere: a damaged table is not used by halves.
std::optional<std::map<std::string, std::string, std::less<>>> parseStringsTable(std::string_view text);

}  // namespace foundation
