#include "reference/bundle_records.h"

#include <algorithm>

#include "platform/foundation/bundle.h"
#include "platform/foundation/property_list.h"

namespace reference {

namespace {

const foundation::Value& nullValue() {
    static const foundation::Value none;
    return none;
}

const foundation::Value::Array& emptyArray() {
    static const foundation::Value::Array none;
    return none;
}

}  // namespace

foundation::Value::Dictionary loadBundleDictionary(std::string_view name) {
    const auto path = foundation::Bundle::main().pathForResource(name, "plist");
    if (!path) {
        return {};
    }
    return foundation::PropertyList::readDictionary(*path).value_or(foundation::Value::Dictionary{});
}

std::vector<std::string> sortedKeys(const foundation::Value::Dictionary& dictionary) {
    std::vector<std::string> keys;
    keys.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());  // byte order: the platform's plain compare: for these names
    return keys;
}

const foundation::Value::Array& arrayAt(const foundation::Value::Dictionary& dictionary, std::string_view key) {
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        return emptyArray();
    }
    const auto* array = it->second.asArray();
    return array ? *array : emptyArray();
}

const foundation::Value& elementAt(const foundation::Value& array, std::size_t index) {
    const auto* elements = array.asArray();
    return elements && index < elements->size() ? (*elements)[index] : nullValue();
}

std::string fieldAt(const foundation::Value& record, std::size_t index) {
    return elementAt(record, index).stringOr("");
}

}  // namespace reference
