#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/value.h"

// Reading the library's bundle property lists without trusting their shape: a file that is
// missing, damaged or of another kind reads as empty, and a field past a record's end or of
// another type reads as the empty string.
namespace reference {

// The bundle property list "name" (type "plist") when its root is a dictionary; else empty.
foundation::Value::Dictionary loadBundleDictionary(std::string_view name);
// The dictionary's keys in plain character order (the platform's compare:).
std::vector<std::string> sortedKeys(const foundation::Value::Dictionary& dictionary);
// The array under `key`, or an empty one.
const foundation::Value::Array& arrayAt(const foundation::Value::Dictionary& dictionary, std::string_view key);
// The element at `index` of an array value (a record), or a null value.
const foundation::Value& elementAt(const foundation::Value& array, std::size_t index);
// The string at `index` of a record, or "" when the record is shorter or holds no string there.
std::string fieldAt(const foundation::Value& record, std::size_t index);

}  // namespace reference
