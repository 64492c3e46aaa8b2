#include "shell/qrtx_others_list.h"

#include <algorithm>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"

namespace others_list {

foundation::Value::Dictionary load(const std::string& documentsDirectory) {
    return loadWithSource(documentsDirectory).list;
}

LoadedList loadWithSource(const std::string& documentsDirectory) {
    LoadedList loaded;
    const std::string downloaded = foundation::joinPath(documentsDirectory, kDownloadedListName);
    loaded.downloadedCopyExists = foundation::FileManager::defaultManager().fileExistsAtPath(downloaded);
    if (loaded.downloadedCopyExists) {
        // A damaged copy counts as an empty list; it stays in place for the next refresh to replace.
        if (auto list = foundation::PropertyList::readDictionary(downloaded, kMaximumListFileBytes)) {
            loaded.list = std::move(*list);
            loaded.source = ListSource::Downloaded;
        }
        return loaded;
    }
    if (const auto bundled = foundation::Bundle::main().pathForResource(kBundledListName, "plist")) {
        if (auto list = foundation::PropertyList::readDictionary(*bundled, kMaximumListFileBytes)) {
            loaded.list = std::move(*list);
            loaded.source = ListSource::Bundle;
        }
    }
    return loaded;
}

bool store(const foundation::Value::Dictionary& list, const std::string& path) {
    const auto xml = foundation::PropertyList::toXml(foundation::Value(list));
    if (!xml || static_cast<std::int64_t>(xml->size()) > kMaximumListFileBytes) return false;
    return foundation::FileManager::defaultManager().writeFileAtomically(path, *xml);
}

std::vector<std::string> sortedSectionKeys(const foundation::Value::Dictionary& list) {
    std::vector<std::string> keys;
    keys.reserve(list.size());
    for (const auto& [key, section] : list) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::size_t countNew(const foundation::Value::Dictionary& list, const std::vector<std::string>& sections) {
    std::size_t count = 0;
    for (const std::string& key : sections) {
        const auto found = list.find(key);
        if (found == list.end() || !found->second.isDictionary()) continue;
        const foundation::Value& sublist = found->second["sublist"];
        if (!sublist.isArray()) continue;
        for (const foundation::Value& item : *sublist.asArray()) {
            if (item.isDictionary() && item["new"].boolValue()) ++count;
        }
    }
    return count;
}

std::optional<std::string> badgeText(std::size_t count) {
    if (count == 0) return std::nullopt;
    return std::to_string(count);
}

}  // namespace others_list
