#include "platform/foundation/date.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <ctime>
#include <limits>

#include "tests/platform/foundation/temp_home.h"
#include "tests/support/case_names.h"

namespace foundation {
namespace {

using namespace std::chrono;
using foundation::testing::ScopedEnv;

// The C library reads TZ again only when told to.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        env_.emplace("TZ", std::string(zone));
        tzset();
    }
    ~ScopedTimeZone() {
        env_.reset();
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<ScopedEnv> env_;
};

// Runs each test in a time zone with daylight saving, so local midnight is not UTC midnight.
class DateTest : public ::testing::Test {
protected:
    explicit DateTest(const char* zone = "Europe/Berlin") : zone_(zone) {}
    void TearDown() override { Date::setNowForTesting(std::nullopt); }

    static Date midnight(year_month_day d) {
        auto m = startOfDay(d);
        EXPECT_TRUE(m);
        return m.value_or(Date());
    }

private:
    ScopedTimeZone zone_;
};

TEST_F(DateTest, DayMonthYearPatternRoundTrips) {
    const DateFormatter f("dd MM yyyy");
    const Date d = midnight(2015y / December / 29d);
    EXPECT_EQ(f.stringFromDate(d), "29 12 2015");
    EXPECT_EQ(f.stringFromDate(midnight(2016y / January / 3d)), "03 01 2016");
    EXPECT_EQ(f.dateFromString("29 12 2015"), d);
    // Local midnight in winter in Berlin is 23:00 UTC of the day before.
    EXPECT_EQ(d.timeIntervalSince1970(), 1451343600.0);
}

struct ParseCase {
    const char* text;
    int year, month, day;  // 0: not a date
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class DayMonthYearParse : public DateTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DayMonthYearParse, ReadsOrRefuses) {
    const auto& p = GetParam();
    const auto parsed = DateFormatter("dd MM yyyy").dateFromString(p.text);
    if (p.year == 0) {
        EXPECT_EQ(parsed, std::nullopt) << p.text;
    } else {
        ASSERT_TRUE(parsed) << p.text;
        EXPECT_EQ(*parsed, midnight(year{p.year} / p.month / p.day)) << p.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DayMonthYearParse,
                         ::testing::Values(ParseCase{"29 12 2015", 2015, 12, 29}, ParseCase{" 3  1 2016", 2016, 1, 3},
                                           ParseCase{"30  1 2016", 2016, 1, 30}, ParseCase{" 1  3 2016", 2016, 3, 1},
                                           ParseCase{"31 12 9999", 9999, 12, 31}, ParseCase{"29 02 2016", 2016, 2, 29},
                                           ParseCase{"29 02 2015", 0, 0, 0}, ParseCase{"32 01 2016", 0, 0, 0},
                                           ParseCase{"01 13 2016", 0, 0, 0}, ParseCase{"00 01 2016", 0, 0, 0},
                                           ParseCase{"", 0, 0, 0}, ParseCase{"ab cd efgh", 0, 0, 0},
                                           ParseCase{"29 12 2015 2.05", 0, 0, 0}, ParseCase{"29-12-2015", 0, 0, 0},
                                           ParseCase{"29 12", 0, 0, 0}, ParseCase{"29 12 99999999999", 0, 0, 0}),
                         testsupport::PrintedCaseName());

TEST_F(DateTest, CompactPatternReadsFixedWidths) {
    const DateFormatter f("yyyyMMdd");
    const Date d = midnight(2015y / December / 29d);
    EXPECT_EQ(f.stringFromDate(d), "20151229");
    EXPECT_EQ(f.dateFromString("20151229"), d);
    EXPECT_EQ(f.dateFromString("201512"), std::nullopt);
    EXPECT_EQ(f.dateFromString("20151329"), std::nullopt);
}

TEST_F(DateTest, TimesAndQuotedText) {
    const DateFormatter f("yyyy-MM-dd'T'HH:mm:ss 'o''clock'");
    const auto d = f.dateFromString("2016-07-01T13:05:09 o'clock");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->timeIntervalSince1970(), 1467371109.0);  // 11:05:09 UTC, summer time
    EXPECT_EQ(f.stringFromDate(*d), "2016-07-01T13:05:09 o'clock");
    EXPECT_EQ(f.dateFromString("2016-07-01T25:05:09 o'clock"), std::nullopt);
}

TEST_F(DateTest, DatesThatNoCalendarHoldsFormatAsNothing) {
    const DateFormatter f("dd MM yyyy");
    EXPECT_EQ(f.stringFromDate(Date(std::nan(""))), "");
    EXPECT_EQ(f.stringFromDate(Date(std::numeric_limits<double>::infinity())), "");
    EXPECT_EQ(f.stringFromDate(Date(1e300)), "");
    EXPECT_FALSE(localCalendarDate(Date(-1e300)).ok());
    EXPECT_FALSE(addingDays(localCalendarDate(Date(std::nan(""))), 5).ok());
    EXPECT_EQ(daysBetween(localCalendarDate(Date(std::nan(""))), 2016y / January / 1d), 0);
}

TEST_F(DateTest, CalendarDaysIgnoreDaylightSaving) {
    // The clocks went forward on 27 March 2016: that day has 23 hours.
    const year_month_day before = 2016y / March / 26d, after = 2016y / March / 28d;
    EXPECT_EQ(midnight(after).timeIntervalSinceDate(midnight(before)), 2 * 86400.0 - 3600.0);
    EXPECT_EQ(daysBetween(before, after), 2);
    EXPECT_EQ(daysBetween(after, before), -2);
    EXPECT_EQ(addingDays(before, 2), after);
    EXPECT_EQ(localCalendarDate(midnight(after)), after);
    EXPECT_EQ(localCalendarDate(midnight(after).addingTimeInterval(86399)), after);
    EXPECT_EQ(addingDays(2015y / December / 29d, 5), 2016y / January / 3d);
    EXPECT_EQ(addingDays(2016y / February / 28d, 1), 2016y / February / 29d);
    EXPECT_EQ(addingDays(2015y / February / 28d, 1), 2015y / March / 1d);
    EXPECT_EQ(startOfDay(2015y / February / 29d), std::nullopt);
}

TEST_F(DateTest, NowCanBeFixed) {
    const Date fixed = midnight(2015y / December / 29d).addingTimeInterval(23 * 3600 + 59 * 60);
    Date::setNowForTesting(fixed);
    EXPECT_EQ(Date::now(), fixed);
    EXPECT_EQ(today(), 2015y / December / 29d);
    Date::setNowForTesting(std::nullopt);
    EXPECT_NE(Date::now(), fixed);
    EXPECT_GT(Date::now().timeIntervalSince1970(), 1.6e9);
}

TEST(DateValue, ReferenceDateConversions) {
    EXPECT_EQ(Date::fromTimeIntervalSinceReferenceDate(0).timeIntervalSince1970(), 978307200.0);
    EXPECT_EQ(Date(978307260.0).timeIntervalSinceReferenceDate(), 60.0);
    EXPECT_LT(Date(1.0), Date(2.0));
}

// Where summer time began at midnight, that day's first hour does not exist.
class MidnightGapTest : public DateTest {
protected:
    MidnightGapTest() : DateTest("America/Sao_Paulo") {}
};

TEST_F(MidnightGapTest, DayWithoutMidnightStillParses) {
    const auto d = DateFormatter("dd MM yyyy").dateFromString("04 11 2018");
    ASSERT_TRUE(d);
    EXPECT_EQ(localCalendarDate(*d), 2018y / November / 4d);
    EXPECT_EQ(DateFormatter("dd MM yyyy HH").stringFromDate(*d), "04 11 2018 01");
}

}  // namespace
}  // namespace foundation
