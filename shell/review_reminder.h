#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The review reminder's state file "file.rev" in Documents: a date, day first, and the version
// tag, e.g. "03 01 2016 2.05". The date is when the reminder falls due; 31 12 9999 marks a
// reminder that has ended. Dates are calendar dates in the user's time zone, so a change of
// daylight-saving time never moves a due day.
class ReviewReminder {
public:
    static constexpr std::string_view kVersionTag = " 2.05";
    static constexpr std::string_view kEndedDate = "31 12 9999";
    static constexpr int kPostponeDays = 5;
    // The file holds one short line; a larger one is damaged and replaced like any other.
    static constexpr std::int64_t kMaximumFileBytes = 256;
    // The store review page can be moved by this user default (an https address).
    static constexpr std::string_view kReviewURLKey = "review_url";
    static constexpr std::string_view kDefaultReviewURL = "https://store.zelvor.example/apps/zelvor/review";

    explicit ReviewReminder(std::string path);
    const std::string& path() const { return path_; }

    // At each start: a missing or damaged file is replaced by today's date (no reminder at this
    // start); otherwise answers whether the stored date is today or earlier.
    bool startCheck(const std::chrono::year_month_day& today) const;
    // "No, thanks" and "Yes, I will": the reminder ends for good.
    void end() const;
    // "Remind me later": due again five days from today.
    void remindLater(const std::chrono::year_month_day& today) const;

    // The store's review page: the user default when it holds an https address, else the default.
    static std::string reviewPageURL();

    // "dd MM yyyy", zero-padded, as the start check writes today.
    static std::string dayText(const std::chrono::year_month_day& date);
    // "%2d %2d %4d", blank-padded, as "Remind me later" writes its date.
    static std::string postponedText(const std::chrono::year_month_day& date);
    // At least 14 characters, and the version tag at characters 10 to 14 unless exactly 14.
    static bool isValid(std::string_view text);
    // The date in the first 10 characters, in either written form; nullopt when it is no date.
    static std::optional<std::chrono::year_month_day> storedDate(std::string_view text);
    static std::chrono::year_month_day postponedDate(const std::chrono::year_month_day& today);
    // A stored date that cannot be read counts as long past.
    static bool isDue(const std::optional<std::chrono::year_month_day>& stored,
                      const std::chrono::year_month_day& today);

private:
    void write(std::string_view date) const;

    std::string path_;
};
