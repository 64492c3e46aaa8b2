#pragma once

// Readable names for the cases of a parameterised suite, from the cases' printed values:
//   INSTANTIATE_TEST_SUITE_P(Texts, IntValue, ::testing::ValuesIn(kCases), testsupport::PrintedCaseName());
// A case type without a PrintTo of its own prints as bytes; give it one (in its test's namespace).

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>

namespace testsupport {

// A test name of the letters and digits of `text`: a sign before a value as "minus" or "plus", a
// point or comma before a letter or digit as "dot" or "comma", '#' as "hash", quotes dropped, each run of other
// characters one '_'. A text without letters or digits is spelt out ("Dot", "MinusPlus", "Empty").
inline std::string caseName(std::string text) {
    std::string name;
    bool alphanumeric = false;
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool signOfAValue = (c == '-' || c == '+') && i + 1 < text.size() && isAlnum(text[i + 1]);
        if (isAlnum(c)) {
            name += c;
            alphanumeric = true;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            // A byte of a UTF-8 character ("µ" is xC2xB5).
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            name += {'x', kHex[byte >> 4], kHex[byte & 0xF]};
            alphanumeric = true;
        } else if (signOfAValue) {
            name += c == '-' ? "minus" : "plus";
        } else if ((c == '.' || c == ',') && i + 1 < text.size() && isAlnum(text[i + 1])) {
            // Decimal points and separators tell typed texts apart ("4.7", "4,7").
            name += c == '.' ? "dot" : "comma";
        } else if (c == '#') {
            name += "hash";
        } else if (c == '"') {
            continue;
        } else if (name.empty() || name.back() != '_') {
            name += '_';
        }
    }
    if (alphanumeric) return name;
    static const std::map<char, const char*> kSpelt{
        {'.', "Dot"},   {',', "Comma"},      {'-', "Minus"},      {'+', "Plus"}, {' ', "Space"},
        {'/', "Slash"}, {'\\', "Backslash"}, {'_', "Underscore"}, {'#', "Hash"}, {'*', "Star"}};
    name.clear();
    for (const char c : text) {
        if (c == '"') continue;
        const auto spelt = kSpelt.find(c);
        name += spelt != kSpelt.end() ? spelt->second : "Other";
    }
    return name.empty() ? "Empty" : name;
}

// The shortest text that reads back as `value` ("999.9996", "9.223372036854775e+18").
inline std::string shortestText(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// Names each case after its printed value (PrintTo or operator<<). Two cases that print alike
// stop the suite at its start with gtest's "Duplicate parameterized test name": print more.
struct PrintedCaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return caseName(::testing::PrintToString(info.param));
    }
};

// A case whose value does not print as a name (raw bytes, long texts): a name beside it.
template <class Value>
struct Named {
    const char* name;
    Value value;
};

template <class Value>
void PrintTo(const Named<Value>& named, std::ostream* out) {
    *out << named.name;
}

}  // namespace testsupport
