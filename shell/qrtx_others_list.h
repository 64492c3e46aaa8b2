#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/value.h"

// The other-applications list file: a dictionary of sections (sorted by key), each with a
// "sublist" of entries; an entry's "new" marks it as not yet opened. Every read is
// type-checked, so a damaged list is counted as far as it can be read and never crashes.
namespace others_list {

// The downloaded copy in Documents and the default that ships in the bundle.
inline constexpr const char* kDownloadedListName = "qrtx_others_web.plist";
inline constexpr const char* kBundledListName = "qrtx_others";
// Twice the download's cap: the stored form is indented and every entry gains its "new" flag.
// A larger file is counted as damaged, so no larger list is ever stored.
inline constexpr std::int64_t kMaximumListFileBytes = 1024 * 1024;

// The Documents copy when there is one (empty when it does not read as a dictionary), else the
// bundle's default list (empty when that cannot be read).
foundation::Value::Dictionary load(const std::string& documentsDirectory);
// Where a loaded list came from.
enum class ListSource { Downloaded, Bundle, None };
struct LoadedList {
    foundation::Value::Dictionary list;
    ListSource source = ListSource::None;
    // A Documents copy is there, even when it could not be read (then the list is empty).
    bool downloadedCopyExists = false;
};
// As load(), telling where the list came from.
LoadedList loadWithSource(const std::string& documentsDirectory);

// Written atomically at path; false, writing nothing, when it cannot be stored or would exceed
// kMaximumListFileBytes.
bool store(const foundation::Value::Dictionary& list, const std::string& path);

// The section keys in ascending order.
std::vector<std::string> sortedSectionKeys(const foundation::Value::Dictionary& list);
// The number of entries flagged new. Sections that are no dictionary, sublists that are no
// array and entries that are no dictionary count nothing.
std::size_t countNew(const foundation::Value::Dictionary& list, const std::vector<std::string>& sections);
// The tab badge for a count: its decimal text, or no badge at 0.
std::optional<std::string> badgeText(std::size_t count);

}  // namespace others_list
