#include "shell/review_reminder.h"

#include <cstdio>

#include "platform/foundation/date.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/format.h"
#include "platform/foundation/user_defaults.h"

namespace {

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kShortestValidLength = 14;

// Offsets of UTF-8 characters: the file's layout is counted in characters, not bytes.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string_view characters(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t index = 0;
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (index == first) begin = i;
        if (index == first + count) {
            end = i;
            break;
        }
        ++index;
    }
    return begin >= end ? std::string_view() : text.substr(begin, end - begin);
}

int dayOf(const std::chrono::year_month_day& date) { return static_cast<int>(static_cast<unsigned>(date.day())); }
int monthOf(const std::chrono::year_month_day& date) { return static_cast<int>(static_cast<unsigned>(date.month())); }
int yearOf(const std::chrono::year_month_day& date) { return static_cast<int>(date.year()); }

}  // namespace

ReviewReminder::ReviewReminder(std::string path) : path_(std::move(path)) {}

std::string ReviewReminder::dayText(const std::chrono::year_month_day& date) {
    return foundation::format("%02d %02d %04d", dayOf(date), monthOf(date), yearOf(date));
}

std::string ReviewReminder::postponedText(const std::chrono::year_month_day& date) {
    return foundation::format("%2d %2d %4d", dayOf(date), monthOf(date), yearOf(date));
}

bool ReviewReminder::isValid(std::string_view text) {
    const std::size_t length = characterCount(text);
    if (length < kShortestValidLength) return false;
    return length == kShortestValidLength || characters(text, kDateLength, kVersionTag.size()) == kVersionTag;
}

std::optional<std::chrono::year_month_day> ReviewReminder::storedDate(std::string_view text) {
    const foundation::DateFormatter formatter("dd MM yyyy");
    const auto date = formatter.dateFromString(characters(text, 0, kDateLength));
    if (!date) return std::nullopt;
    return foundation::localCalendarDate(*date);
}

std::chrono::year_month_day ReviewReminder::postponedDate(const std::chrono::year_month_day& today) {
    return std::chrono::year_month_day{std::chrono::sys_days{today} + std::chrono::days{kPostponeDays}};
}

bool ReviewReminder::isDue(const std::optional<std::chrono::year_month_day>& stored,
                           const std::chrono::year_month_day& today) {
    return !stored || std::chrono::sys_days{*stored} <= std::chrono::sys_days{today};
}

void ReviewReminder::write(std::string_view date) const {
    // A failed write is not reported: the next start sees whatever the file then holds.
    std::string text(date);
    text += kVersionTag;
    foundation::FileManager::defaultManager().writeUtf8TextAtomically(path_, text);
}

bool ReviewReminder::startCheck(const std::chrono::year_month_day& today) const {
    const auto text = foundation::FileManager::defaultManager().readUtf8Text(path_, kMaximumFileBytes);
    if (!text || !isValid(*text)) {
        write(dayText(today));
        return false;
    }
    return isDue(storedDate(*text), today);
}

void ReviewReminder::end() const { write(kEndedDate); }

void ReviewReminder::remindLater(const std::chrono::year_month_day& today) const {
    write(postponedText(postponedDate(today)));
}

std::string ReviewReminder::reviewPageURL() {
    const auto configured = foundation::UserDefaults::standard().objectForKey(kReviewURLKey);
    if (const std::string* url = configured.asString(); url && url->starts_with("https://") && url->size() > 8) {
        return *url;
    }
    return std::string(kDefaultReviewURL);
}
