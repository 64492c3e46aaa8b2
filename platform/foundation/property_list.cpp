#include "platform/foundation/property_list.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/foundation/c_locale.h"
#include "platform/foundation/file_manager.h"

namespace foundation {

namespace {

// Deeper nesting than any real list; the limit keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 256;

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

std::optional<Value> fromNode(plist_t node, int depth) {
    if (!node || depth > kMaxDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return Value(b != 0);
        }
        case PLIST_UINT: {
            // Integers are kept as 64-bit two's complement; negative ones come back this way.
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            return Value(static_cast<std::int64_t>(u));
        }
        case PLIST_UID: {
            uint64_t u = 0;
            plist_get_uid_val(node, &u);
            return Value(static_cast<std::int64_t>(u));
        }
        case PLIST_REAL: {
            double d = 0.0;
            plist_get_real_val(node, &d);
            return Value(d);
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* s = plist_get_string_ptr(node, &length);
            return Value(std::string(s ? s : "", s ? static_cast<std::size_t>(length) : 0));
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            return Value::data(std::string(bytes ? bytes : "", bytes ? static_cast<std::size_t>(length) : 0));
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            return Value(
                Date::fromTimeIntervalSinceReferenceDate(static_cast<double>(sec) + static_cast<double>(usec) / 1e6));
        }
        case PLIST_ARRAY: {
            Value::Array array;
            const uint32_t size = plist_array_get_size(node);
            array.reserve(size);
            for (uint32_t i = 0; i < size; ++i) {
                auto item = fromNode(plist_array_get_item(node, i), depth + 1);
                if (!item) return std::nullopt;
                array.push_back(std::move(*item));
            }
            return Value(std::move(array));
        }
        case PLIST_DICT: {
            Value::Dictionary dict;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            if (!it) return Value(std::move(dict));
            bool ok = true;
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, it, &key, &item);
                if (!item) {
                    std::free(key);
                    break;
                }
                auto value = fromNode(item, depth + 1);
                if (!value || !key) {
                    std::free(key);
                    ok = false;
                    break;
                }
                dict.insert_or_assign(std::string(key), std::move(*value));
                std::free(key);
            }
            std::free(it);
            if (!ok) return std::nullopt;
            return Value(std::move(dict));
        }
        case PLIST_KEY:
        case PLIST_NONE:
        default: return std::nullopt;
    }
}

PlistPtr toNode(const Value& value, int depth) {
    if (depth > kMaxDepth) return nullptr;
    switch (value.type()) {
        case Value::Type::Null: return nullptr;
        case Value::Type::Boolean: return PlistPtr(plist_new_bool(*value.asBool() ? 1 : 0));
        case Value::Type::Integer: return PlistPtr(plist_new_uint(static_cast<uint64_t>(*value.asInteger())));
        case Value::Type::Real: return PlistPtr(plist_new_real(*value.asReal()));
        case Value::Type::String: {
            const std::string& s = *value.asString();
            if (s.find('\0') != std::string::npos) return nullptr;
            return PlistPtr(plist_new_string(s.c_str()));
        }
        case Value::Type::Data: {
            const std::string& bytes = value.asData()->bytes;
            return PlistPtr(plist_new_data(bytes.data(), bytes.size()));
        }
        case Value::Type::Date: {
            const double s = value.asDate()->timeIntervalSinceReferenceDate();
            if (!std::isfinite(s)) return nullptr;
            const double whole = std::floor(s);
            if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
                return nullptr;
            const auto usec = static_cast<int32_t>(std::lround((s - whole) * 1e6));
            return PlistPtr(plist_new_date(static_cast<int32_t>(whole), usec >= 1000000 ? 999999 : usec));
        }
        case Value::Type::Array: {
            PlistPtr array(plist_new_array());
            for (const Value& item : *value.asArray()) {
                PlistPtr node = toNode(item, depth + 1);
                if (!node) return nullptr;
                plist_array_append_item(array.get(), node.release());
            }
            return array;
        }
        case Value::Type::Dictionary: {
            PlistPtr dict(plist_new_dict());
            for (const auto& [key, item] : *value.asDictionary()) {
                if (key.find('\0') != std::string::npos) return nullptr;
                PlistPtr node = toNode(item, depth + 1);
                if (!node) return nullptr;
                plist_dict_set_item(dict.get(), key.c_str(), node.release());
            }
            return dict;
        }
    }
    return nullptr;
}

// The binary reader takes dictionary keys of any type, and walking such a dictionary aborts
// inside the library. Written as XML, a key that is no text no longer reads as a key, so the
// XML reader's verdict tells without walking the tree.
bool hasOnlyTextKeys(plist_t root) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml) return false;
    plist_t reread = nullptr;
    plist_from_xml(xml, length, &reread);
    plist_to_xml_free(xml);
    PlistPtr owner(reread);
    return reread != nullptr;
}

}  // namespace

std::optional<Value> PropertyList::fromBytes(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    // The parser gets its own NUL-terminated copy, whatever the caller's buffer looks like.
    const std::string copy(bytes);
    ScopedCLocale cLocale;
    plist_t root = nullptr;
    plist_from_memory(copy.data(), static_cast<uint32_t>(copy.size()), &root);
    PlistPtr owner(root);
    if (!root) return std::nullopt;
    if (plist_is_binary(copy.data(), static_cast<uint32_t>(copy.size())) && !hasOnlyTextKeys(root)) return std::nullopt;
    return fromNode(root, 0);
}

std::optional<Value> PropertyList::readFile(const std::string& path, std::int64_t maxBytes) {
    const auto bytes = FileManager::defaultManager().readFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return fromBytes(*bytes);
}

std::optional<Value::Dictionary> PropertyList::readDictionary(const std::string& path, std::int64_t maxBytes) {
    auto value = readFile(path, maxBytes);
    if (!value || !value->isDictionary()) return std::nullopt;
    return std::move(*value->asDictionary());
}

std::optional<Value::Array> PropertyList::readArray(const std::string& path, std::int64_t maxBytes) {
    auto value = readFile(path, maxBytes);
    if (!value || !value->isArray()) return std::nullopt;
    return std::move(*value->asArray());
}

bool PropertyList::canBeWritten(const Value& value) { return toNode(value, 0) != nullptr; }

std::optional<std::string> PropertyList::toXml(const Value& value) {
    PlistPtr root = toNode(value, 0);
    if (!root) return std::nullopt;
    ScopedCLocale cLocale;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml) return std::nullopt;
    std::string result(xml, length);
    plist_to_xml_free(xml);
    return result;
}

bool PropertyList::writeFile(const Value& value, const std::string& path) {
    const auto xml = toXml(value);
    return xml && FileManager::defaultManager().writeFileAtomically(path, *xml);
}

}  // namespace foundation
