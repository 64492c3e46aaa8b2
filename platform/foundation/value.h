#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/foundation/date.h"

namespace foundation {

// Raw bytes, kept apart from text so that a data value never passes for a string.
struct Data {
    std::string bytes;
    bool operator==(const Data&) const = default;
};

// A property-list value. Every query is safe on every kind: asking a string for its integer,
// or an array for a key, answers "nothing" (nullptr, nullopt, the fallback or a null value).
class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Data, Date, Array, Dictionary };
    using Array = std::vector<Value>;
    // Keys in ascending byte order, so iteration and written files are deterministic.
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T i) : v_(clampToInt64(i)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(foundation::Data d) : v_(std::move(d)) {}
    Value(foundation::Date d) : v_(d) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Dictionary d) : v_(std::move(d)) {}

    static Value data(std::string bytes) { return Value(foundation::Data{std::move(bytes)}); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isBool() || isInteger() || isReal(); }
    bool isString() const { return type() == Type::String; }
    bool isData() const { return type() == Type::Data; }
    bool isDate() const { return type() == Type::Date; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    // The stored value when it is of exactly that kind, else nullptr.
    const bool* asBool() const { return std::get_if<bool>(&v_); }
    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&v_); }
    const double* asReal() const { return std::get_if<double>(&v_); }
    const std::string* asString() const { return std::get_if<std::string>(&v_); }
    const foundation::Data* asData() const { return std::get_if<foundation::Data>(&v_); }
    const foundation::Date* asDate() const { return std::get_if<foundation::Date>(&v_); }
    const Array* asArray() const { return std::get_if<Array>(&v_); }
    Array* asArray() { return std::get_if<Array>(&v_); }
    const Dictionary* asDictionary() const { return std::get_if<Dictionary>(&v_); }
    Dictionary* asDictionary() { return std::get_if<Dictionary>(&v_); }

    // Strict reads with a fallback: a number for the numeric ones (a real is truncated toward
    // zero and clamped; NaN gives the fallback), a string for stringOr.
    bool boolOr(bool fallback) const;
    std::int64_t integerOr(std::int64_t fallback) const;
    double realOr(double fallback) const;
    std::string stringOr(std::string_view fallback) const;

    // Number-object style reads, as the platform's number and string objects answer them:
    // numbers convert; a string answers its leading number ("12abc" -> 12, "Y"/"T"/"1".."9"
    // -> true); anything else 0 or false.
    bool boolValue() const;
    std::int64_t integerValue() const;
    double doubleValue() const;

    // Dictionary reads: a null value (operator[]) or nullptr (find) when this is no dictionary
    // or has no such key.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::vector<std::string> keys() const;

    // Array reads: a null value when this is no array or the index is out of range.
    const Value& at(std::size_t index) const;

    // Number of elements of an array or entries of a dictionary; 0 otherwise.
    std::size_t count() const;

    // Writers. A null value becomes a dictionary (set) or an array (append) first; on any other
    // kind they change nothing and answer false.
    bool set(std::string key, Value value);
    bool erase(std::string_view key);
    bool append(Value value);

    bool operator==(const Value& other) const = default;

private:
    template <std::integral T>
    static std::int64_t clampToInt64(T i) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            return i > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(i);
        } else {
            return static_cast<std::int64_t>(i);
        }
    }

    // Order matches Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, foundation::Data, foundation::Date, Array,
                 Dictionary>
        v_;
};

}  // namespace foundation
