#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/picture_header.h"

// The pieces of the other-applications refresh that need no screen: where the update host is,
// what a downloaded stamp, list or icon must look like before it is used, and how a downloaded
// list is merged with the list in hand.
namespace others_refresh {

// The update host is a setting, so tests and other installations can point it elsewhere.
inline constexpr const char* kUpdateHostKey = "update_host_url";
inline constexpr const char* kDefaultUpdateHost = "https://updates.zelvor.example";

inline constexpr const char* kStampResource = "last_update.js";
inline constexpr const char* kListResource = "qrtx_others.xml";
inline constexpr const char* kListMimeType = "application/xml";
inline constexpr const char* kIconMimeType = "image/png";

inline constexpr const char* kPreviousListFile = "qrtx_others_web_prev.plist";
inline constexpr const char* kStampFile = "last_update.rev";

// This product's own entry, which the tab does not offer.
inline constexpr const char* kOwnEntryName = "Zelvor PRO";

inline constexpr double kRequestTimeoutSeconds = 2.0;
// However steadily a slow server trickles, a transfer ends after this.
inline constexpr double kMaximumTransferSeconds = 10.0;
inline constexpr std::int64_t kMaximumStampBytes = 64;
inline constexpr std::int64_t kMaximumListBytes = 512 * 1024;
inline constexpr std::int64_t kMaximumIconBytes = 1024 * 1024;
// A row draws its icon at most this high; stored icons are decoded no larger.
inline constexpr double kIconDrawnPoints = 90;
// 90 points at 2x is 180 pixels; an icon past 256 pixels a side is no icon of this list.
inline constexpr uikit::PictureLimits kIconLimits{256, 256 * 256, kMaximumIconBytes};
// Section keys are "%04d", so a stored list has fewer sections than that.
inline constexpr std::size_t kMaximumSections = 999;
inline constexpr std::size_t kMaximumItemsPerSection = 1000;

// The setting when it is an http or https URL with a host, else the default.
std::string updateHostURL();
// The host of an http or https URL ("https://a.b:8080/x" -> "a.b"), nullopt when there is none.
std::optional<std::string> hostOfURL(std::string_view url);
// host + "/updates/" + the file name, percent-encoded; nullopt when the host is no web address.
std::optional<std::string> updateResourceURL(std::string_view host, std::string_view fileName);
// Everything but ASCII letters, digits and "-._~" as %XX.
std::string percentEncoded(std::string_view text);

// A text's leading decimal integer as a 32-bit number, as the platform's string reads it:
// blanks skipped, an optional sign, saturated at the 32-bit limits, 0 when there is none.
std::int32_t intValue(std::string_view text);
// A stamp is a real calendar date written as yyyyMMdd.
bool isValidStamp(std::int32_t stamp);
// Today's date as yyyyMMdd, the record of the last stored list.
std::string todayStamp();

// Only web links of a list entry are opened.
bool isWebLink(const foundation::Value& link);
// The PNG signature and a first IHDR chunk.
bool looksLikePng(std::string_view bytes);
// A PNG within kIconLimits by its header and its length (whether it decodes is not checked).
bool isAcceptableIcon(std::string_view bytes);

// True when the whole list has the expected shape: a dictionary of at most kMaximumSections
// sections, each a dictionary whose "sublist" is an array of at most kMaximumItemsPerSection
// dictionaries; section titles ("name_" + language) strings; each item with a "name" string,
// descriptions ("descr_" + language) and "link" strings, "icon" a valid icon name, "price" and
// "overnew" booleans, "new" a boolean or an integer. Other keys are carried along as they are.
// And it can be stored: no string or key holds a NUL character.
bool hasListShape(const foundation::Value& list);
// A downloaded body read as a list of that shape, or why it is not one.
struct DownloadedList {
    std::optional<foundation::Value::Dictionary> list;
    std::string problem;  // empty when the list is there
};
DownloadedList checkDownloadedList(std::string_view body);
// The body as a list of that shape, or nullopt.
std::optional<foundation::Value::Dictionary> parseDownloadedList(std::string_view body);

// -1 when no item of the list (over the sections in `sections` order) has that name, else the
// truth value of the "new" of the last item that has it.
std::int64_t newForObject(const foundation::Value::Dictionary& list, const std::vector<std::string>& sections,
                          std::string_view name);

// The list to store from a downloaded one (of checked shape): this product's own entry dropped;
// unless an item's "overnew" is true, its "new" set to |newFor(name)| as an integer; sections
// renumbered "%04d" of their position in key order + 1, a section left empty dropped with its
// number skipped. Empty when no item stays.
foundation::Value::Dictionary mergeDownloadedList(const foundation::Value::Dictionary& downloaded,
                                                  const std::function<std::int64_t(const std::string&)>& newFor);

}  // namespace others_refresh
