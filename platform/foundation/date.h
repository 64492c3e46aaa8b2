#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A point in time: seconds since 1 January 1970 00:00 UTC.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

    // The current time, or the time fixed by setNowForTesting.
    static Date now();
    // Fixes what now() (and so today()) answers; nullopt returns to the clock.
    static void setNowForTesting(std::optional<Date> fixed);

    static constexpr double kReferenceDateOffset = 978307200.0;  // 2001-01-01 since 1970
    static constexpr Date fromTimeIntervalSinceReferenceDate(double seconds) {
        return Date(seconds + kReferenceDateOffset);
    }

    constexpr double timeIntervalSince1970() const { return seconds_; }
    constexpr double timeIntervalSinceReferenceDate() const { return seconds_ - kReferenceDateOffset; }
    constexpr double timeIntervalSinceDate(const Date& other) const { return seconds_ - other.seconds_; }
    constexpr Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    double seconds_ = 0.0;
};

// Formats and parses dates in the local time zone with the Gregorian calendar.
// Pattern letters: y (yyyy four digits, yy two), M/MM month, d/dd day, H/HH hour,
// m/mm minute, s/ss second; 'quoted text' and every other character stand for themselves.
// Parsing skips blanks before a number, so " 3 01 2016" reads with "dd MM yyyy"; numbers that
// touch another number in the pattern ("yyyyMMdd") are read at their fixed width.
class DateFormatter {
public:
    DateFormatter() = default;
    explicit DateFormatter(std::string pattern) : pattern_(std::move(pattern)) {}

    void setDateFormat(std::string pattern) { pattern_ = std::move(pattern); }
    const std::string& dateFormat() const { return pattern_; }

    std::string stringFromDate(const Date& date) const;
    // nullopt when the text does not match the pattern whole or names no real date or time.
    std::optional<Date> dateFromString(std::string_view text) const;

private:
    std::string pattern_;
};

// Calendar arithmetic on local calendar dates: the day count between two dates does not move
// when a daylight-saving change lies between them. An invalid date (!ok(), as
// localCalendarDate gives for a time no calendar holds) is passed through by addingDays and
// counts 0 days in daysBetween.
std::chrono::year_month_day localCalendarDate(const Date& date);
std::chrono::year_month_day today();
std::chrono::year_month_day addingDays(const std::chrono::year_month_day& date, int days);
// Whole days from `from` to `to` (negative when `to` is earlier).
int daysBetween(const std::chrono::year_month_day& from, const std::chrono::year_month_day& to);
// Local midnight of the date (the first valid local time of that day); nullopt for an
// invalid date.
std::optional<Date> startOfDay(const std::chrono::year_month_day& date);

}  // namespace foundation
