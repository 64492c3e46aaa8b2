#pragma once

#include <map>
#include <string>

namespace testsupport {

// "%XX" sequences decoded (a "+" stays a plus, as in a mailto: URL).
std::string percentDecoded(const std::string& text);
// Base64 decoded; empty for text that is no Base64.
std::string base64Decoded(const std::string& text);
// A mailto: URL split into its recipients ("to") and its decoded query fields.
std::map<std::string, std::string> mailtoFields(const std::string& url);

}  // namespace testsupport
