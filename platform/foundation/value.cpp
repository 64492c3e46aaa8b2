#include "platform/foundation/value.h"

#include <cmath>
#include <cstdlib>

#include "platform/foundation/number_text.h"

namespace foundation {

namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

}  // namespace

bool Value::boolOr(bool fallback) const {
    if (auto b = asBool()) return *b;
    if (auto i = asInteger()) return *i != 0;
    if (auto d = asReal()) return std::isnan(*d) ? fallback : *d != 0.0;
    return fallback;
}

std::int64_t Value::integerOr(std::int64_t fallback) const {
    if (auto i = asInteger()) return *i;
    if (auto b = asBool()) return *b ? 1 : 0;
    if (auto d = asReal()) return truncateToInt64(*d).value_or(fallback);
    return fallback;
}

double Value::realOr(double fallback) const {
    if (auto d = asReal()) return *d;
    if (auto i = asInteger()) return static_cast<double>(*i);
    if (auto b = asBool()) return *b ? 1.0 : 0.0;
    return fallback;
}

std::string Value::stringOr(std::string_view fallback) const {
    if (auto s = asString()) return *s;
    return std::string(fallback);
}

bool Value::boolValue() const {
    if (auto s = asString()) return textBoolValue(*s);
    return boolOr(false);
}

std::int64_t Value::integerValue() const {
    if (auto s = asString()) return textIntegerValue(*s);
    return integerOr(0);
}

double Value::doubleValue() const {
    if (auto s = asString()) return textDoubleValue(*s);
    return realOr(0.0);
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : nullValue();
}

const Value* Value::find(std::string_view key) const {
    const Dictionary* dict = asDictionary();
    if (!dict) return nullptr;
    auto it = dict->find(key);
    return it == dict->end() ? nullptr : &it->second;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> result;
    if (const Dictionary* dict = asDictionary()) {
        result.reserve(dict->size());
        for (const auto& entry : *dict) result.push_back(entry.first);
    }
    return result;
}

const Value& Value::at(std::size_t index) const {
    const Array* array = asArray();
    if (!array || index >= array->size()) return nullValue();
    return (*array)[index];
}

std::size_t Value::count() const {
    if (const Array* array = asArray()) return array->size();
    if (const Dictionary* dict = asDictionary()) return dict->size();
    return 0;
}

bool Value::set(std::string key, Value value) {
    if (isNull()) v_ = Dictionary{};
    Dictionary* dict = asDictionary();
    if (!dict) return false;
    dict->insert_or_assign(std::move(key), std::move(value));
    return true;
}

bool Value::erase(std::string_view key) {
    Dictionary* dict = asDictionary();
    if (!dict) return false;
    auto it = dict->find(key);
    if (it == dict->end()) return false;
    dict->erase(it);
    return true;
}

bool Value::append(Value value) {
    if (isNull()) v_ = Array{};
    Array* array = asArray();
    if (!array) return false;
    array->push_back(std::move(value));
    return true;
}

}  // namespace foundation
