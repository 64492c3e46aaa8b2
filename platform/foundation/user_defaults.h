#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/value.h"

namespace foundation {

// The user's settings, kept as an XML property list (see home.h for the file's place) and
// written atomically at every change, since the application stores a setting the moment it
// changes. Safe to use from any thread.
class UserDefaults {
public:
    // Settings are small; a larger file is counted as damaged.
    static constexpr std::int64_t kMaximumFileBytes = 1 << 20;

    static UserDefaults& standard();
    // Forgets the loaded settings; the next use reads the file of the current home again.
    static void resetStandardForTesting();

    // The value under the key, a null value when absent.
    Value objectForKey(std::string_view key) const;
    // As the platform reads numbers: a number converts (a real is truncated), a string answers
    // its leading integer; 0 when absent or of another kind.
    std::int64_t integerForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    // nullopt when absent or not a string / an array.
    std::optional<std::string> stringForKey(std::string_view key) const;
    std::optional<Value::Array> arrayForKey(std::string_view key) const;

    void setInteger(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    // A null value removes the key.
    void setObject(std::string_view key, Value value);
    void removeObjectForKey(std::string_view key);

    // Writes what a failed earlier write left unsaved; true when the file holds the settings.
    bool synchronize();

    std::string filePath() const;

    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

private:
    UserDefaults();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace foundation
