#include "shell/review_reminder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/foundation/date.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/user_defaults.h"
#include "tests/support/test_home.h"
#include "tests/support/case_names.h"

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

class ReviewReminderFile : public ::testing::Test {
protected:
    std::string path() const { return (home_.documents() / "file.rev").string(); }
    void store(const std::string& text) const {
        foundation::FileManager::defaultManager().documentsDirectory();  // makes the folder
        ASSERT_TRUE(foundation::FileManager::defaultManager().writeFileAtomically(path(), text));
    }
    std::optional<std::string> stored() const { return foundation::FileManager::defaultManager().readFile(path()); }
    ReviewReminder reminder() const {
        foundation::FileManager::defaultManager().documentsDirectory();  // makes the folder
        return ReviewReminder(path());
    }

    testsupport::TemporaryHome home_;
};

// "Remind me later": five days from the day it is pressed, across month ends, leap days and the
// year's end; written blank-padded and read back by the next start.
struct PostponeCase {
    year_month_day today;
    const char* written;
    year_month_day due;
};

void PrintTo(const PostponeCase& c, std::ostream* out) { *out << '"' << c.written << '"'; }

class ReviewReminderPostpone : public ReviewReminderFile, public ::testing::WithParamInterface<PostponeCase> {};

TEST_P(ReviewReminderPostpone, WritesFiveDaysLaterAndFallsDueThen) {
    const PostponeCase& c = GetParam();
    const ReviewReminder r = reminder();
    r.remindLater(c.today);
    EXPECT_EQ(stored(), std::string(c.written) + " 2.05");

    EXPECT_EQ(ReviewReminder::storedDate(*stored()), c.due);
    EXPECT_FALSE(r.startCheck(c.today));
    EXPECT_FALSE(r.startCheck(year_month_day{std::chrono::sys_days{c.due} - std::chrono::days{1}}));
    EXPECT_TRUE(r.startCheck(c.due));
    EXPECT_TRUE(r.startCheck(year_month_day{std::chrono::sys_days{c.due} + std::chrono::days{30}}));
    // The checks read the file and left it alone.
    EXPECT_EQ(stored(), std::string(c.written) + " 2.05");
}

INSTANTIATE_TEST_SUITE_P(Dates, ReviewReminderPostpone,
                         ::testing::Values(PostponeCase{ymd(2015, 12, 29), " 3  1 2016", ymd(2016, 1, 3)},
                                           PostponeCase{ymd(2015, 12, 31), " 5  1 2016", ymd(2016, 1, 5)},
                                           PostponeCase{ymd(2016, 4, 26), " 1  5 2016", ymd(2016, 5, 1)},
                                           PostponeCase{ymd(2016, 3, 31), " 5  4 2016", ymd(2016, 4, 5)},
                                           PostponeCase{ymd(2016, 11, 30), " 5 12 2016", ymd(2016, 12, 5)},
                                           PostponeCase{ymd(2016, 1, 25), "30  1 2016", ymd(2016, 1, 30)},
                                           PostponeCase{ymd(2016, 1, 27), " 1  2 2016", ymd(2016, 2, 1)},
                                           PostponeCase{ymd(2015, 2, 24), " 1  3 2015", ymd(2015, 3, 1)},
                                           PostponeCase{ymd(2028, 2, 24), "29  2 2028", ymd(2028, 2, 29)},
                                           PostponeCase{ymd(2028, 2, 25), " 1  3 2028", ymd(2028, 3, 1)},
                                           PostponeCase{ymd(2028, 2, 29), " 5  3 2028", ymd(2028, 3, 5)},
                                           PostponeCase{ymd(2100, 2, 26), " 3  3 2100", ymd(2100, 3, 3)},
                                           PostponeCase{ymd(2000, 2, 26), " 2  3 2000", ymd(2000, 3, 2)},
                                           PostponeCase{ymd(2024, 6, 28), " 3  7 2024", ymd(2024, 7, 3)},
                                           PostponeCase{ymd(2024, 9, 10), "15  9 2024", ymd(2024, 9, 15)}),
                         testsupport::PrintedCaseName());

// Postponing counts from today even when the stored date lies far back, so the reminder does not
// come back at the very next start.
TEST_F(ReviewReminderFile, PostponingAnOldDateCountsFromToday) {
    store("01 01 2016 2.05");
    const ReviewReminder r = reminder();
    ASSERT_TRUE(r.startCheck(ymd(2016, 3, 10)));
    r.remindLater(ymd(2016, 3, 10));
    EXPECT_EQ(stored(), "15  3 2016 2.05");
    EXPECT_FALSE(r.startCheck(ymd(2016, 3, 11)));
}

// The start check over the file's states.
struct StartCase {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file
    year_month_day today;
    bool due;
    bool rewritten;  // replaced by today's date
};

class ReviewReminderStart : public ReviewReminderFile, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ReviewReminderStart, DecidesAndKeepsOrReplacesTheFile) {
    const StartCase& c = GetParam();
    if (c.file) store(*c.file);
    EXPECT_EQ(reminder().startCheck(c.today), c.due);
    const std::string expected = c.rewritten ? ReviewReminder::dayText(c.today) + " 2.05" : c.file.value_or("");
    EXPECT_EQ(stored(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReviewReminderStart,
    ::testing::Values(StartCase{"NoFile", std::nullopt, ymd(2016, 1, 3), false, true},
                      StartCase{"Today", "03 01 2016 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"Yesterday", "02 01 2016 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"LongAgo", "17 08 2013 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"Tomorrow", "04 01 2016 2.05", ymd(2016, 1, 3), false, false},
                      StartCase{"BlankPaddedToday", " 3  1 2016 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"BlankPaddedFuture", " 4  1 2016 2.05", ymd(2016, 1, 3), false, false},
                      StartCase{"Ended", "31 12 9999 2.05", ymd(2016, 1, 3), false, false},
                      StartCase{"FourteenCharactersAnyTag", "02 01 2016 1.1", ymd(2016, 1, 3), true, false},
                      StartCase{"FourteenCharactersNoDate", "ab cd efgh 2.0", ymd(2016, 1, 3), true, false},
                      StartCase{"UnparsableDateCountsAsPast", "xx yy zzzz 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"NoSuchDay", "31 02 2016 2.05", ymd(2016, 1, 3), true, false},
                      StartCase{"LongerWithTag", "04 01 2016 2.05 and more", ymd(2016, 1, 3), false, false},
                      StartCase{"OtherVersion", "02 01 2016 2.04", ymd(2016, 1, 3), false, true},
                      StartCase{"TooShort", "02 01 2016 2", ymd(2016, 1, 3), false, true},
                      StartCase{"Empty", "", ymd(2016, 1, 3), false, true},
                      StartCase{"NotUtf8", "02 01 2016 2.05\xff", ymd(2016, 1, 3), false, true},
                      StartCase{"FourteenCharactersOneMultibyte", "02 01 2016 2.\xc3\xa9", ymd(2016, 1, 3), true,
                                false}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

TEST_F(ReviewReminderFile, TheFirstStartWritesTodayZeroPadded) {
    EXPECT_FALSE(reminder().startCheck(ymd(2016, 1, 3)));
    EXPECT_EQ(stored(), "03 01 2016 2.05");
    EXPECT_EQ(stored()->size(), 15u);
}

TEST_F(ReviewReminderFile, EndingWritesTheEndedDateThatNeverFallsDue) {
    const ReviewReminder r = reminder();
    r.end();
    EXPECT_EQ(stored(), "31 12 9999 2.05");
    EXPECT_FALSE(r.startCheck(ymd(2016, 1, 3)));
    EXPECT_FALSE(r.startCheck(ymd(9999, 12, 30)));
}

// The due day is a calendar date: a 23-hour day at the start of summer time must not make a
// date that lies one day ahead count as today.
class ReviewReminderTimeZone : public ReviewReminderFile {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        foundation::Date::setNowForTesting(std::nullopt);
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void setNow(const year_month_day& date, double hours) {
        const auto midnight = foundation::startOfDay(date);
        ASSERT_TRUE(midnight);
        foundation::Date::setNowForTesting(midnight->addingTimeInterval(hours * 3600));
    }

    std::optional<std::string> previous_;
};

TEST_F(ReviewReminderTimeZone, DaylightSavingChangeDoesNotShiftTheDueDay) {
    // 30 March 2025 has 23 hours in Berlin: from its midnight to the next one is less than a day.
    store("31 03 2025 2.05");
    setNow(ymd(2025, 3, 30), 12);
    ASSERT_EQ(foundation::today(), ymd(2025, 3, 30));
    EXPECT_FALSE(reminder().startCheck(foundation::today()));
    setNow(ymd(2025, 3, 31), 0.5);
    EXPECT_TRUE(reminder().startCheck(foundation::today()));

    // 26 October 2025 has 25 hours: the day after it still falls due on its own day.
    store("27 10 2025 2.05");
    setNow(ymd(2025, 10, 26), 23.5);
    EXPECT_FALSE(reminder().startCheck(foundation::today()));
    setNow(ymd(2025, 10, 27), 0.25);
    EXPECT_TRUE(reminder().startCheck(foundation::today()));
}

TEST_F(ReviewReminderTimeZone, PostponingOverTheChangeGivesFiveCalendarDays) {
    setNow(ymd(2025, 3, 28), 23.75);
    reminder().remindLater(foundation::today());
    EXPECT_EQ(stored(), " 2  4 2025 2.05");
}

// The store page is a setting; only an https address replaces the default.
struct ReviewURLCase {
    std::optional<std::string> setting;
    std::string opened;
};

void PrintTo(const ReviewURLCase& c, std::ostream* out) { *out << (c.setting ? *c.setting : "no setting"); }

class ReviewReminderURL : public ::testing::TestWithParam<ReviewURLCase> {
protected:
    testsupport::TemporaryHome home_;
};

TEST_P(ReviewReminderURL, ComesFromTheSettingOrTheDefault) {
    if (GetParam().setting) foundation::UserDefaults::standard().setObject("review_url", *GetParam().setting);
    EXPECT_EQ(ReviewReminder::reviewPageURL(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ReviewReminderURL,
    ::testing::Values(ReviewURLCase{std::nullopt, std::string(ReviewReminder::kDefaultReviewURL)},
                      ReviewURLCase{"https://example.org/review", "https://example.org/review"},
                      ReviewURLCase{"http://example.org/review", std::string(ReviewReminder::kDefaultReviewURL)},
                      ReviewURLCase{"file:///etc/passwd", std::string(ReviewReminder::kDefaultReviewURL)},
                      ReviewURLCase{"https://", std::string(ReviewReminder::kDefaultReviewURL)},
                      ReviewURLCase{"", std::string(ReviewReminder::kDefaultReviewURL)}),
    testsupport::PrintedCaseName());

}  // namespace
