#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/calculator.h"
#include "engine/series_tables.h"
#include "tests/engine/engine_printers.h"
#include "tests/support/case_names.h"

namespace {

using zelvor::engine::ESeriesMemberLists;

// ---------------------------------------------------------------------------------------------
// Member lists

TEST(ESeriesMemberListsTest, HoldTheStandardValuesAndTheZeroKey) {
    const std::size_t counts[] = {7, 13, 25, 70, 115, 202};
    for (std::size_t series = 0; series < ESeriesMemberLists.size(); ++series) {
        const auto members = ESeriesMemberLists[series];
        EXPECT_EQ(members.size(), counts[series]) << "series " << series;
        EXPECT_TRUE(std::ranges::is_sorted(members)) << "series " << series;
        EXPECT_EQ(members.front(), 0) << "series " << series;
    }
}

TEST(ESeriesMemberListsTest, EachIecSeriesHoldsEveryOtherValueOfTheNextFinerOne) {
    using namespace zelvor::engine;
    for (std::size_t i = 0; i < kIecE6.size(); ++i) EXPECT_EQ(kIecE6[i], kIecE12[2 * i]);
    for (std::size_t i = 0; i < kIecE12.size(); ++i) EXPECT_EQ(kIecE12[i], kIecE24[2 * i]);
    for (std::size_t i = 0; i < kIecE48.size(); ++i) EXPECT_EQ(kIecE48[i], kIecE96[2 * i]);
    for (std::size_t i = 0; i < kIecE96.size(); ++i) EXPECT_EQ(kIecE96[i], kIecE192[2 * i]);
}

TEST(ESeriesMemberListsTest, ThreeDigitSeriesFollowTheRoundedRootsWithTheStandardsOneException) {
    using namespace zelvor::engine;
    const auto check = [](std::span<const int32_t> values) {
        const double n = static_cast<double>(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto rounded = static_cast<int32_t>(std::lround(100 * std::pow(10.0, static_cast<double>(i) / n)));
            if (values.size() == 192 && i == 185) {
                EXPECT_EQ(values[i], 920);  // IEC 60063 keeps 920 where the root gives 919
                EXPECT_EQ(rounded, 919);
            } else {
                EXPECT_EQ(values[i], rounded) << "position " << i << " of E" << values.size();
            }
        }
    };
    check(kIecE48);
    check(kIecE96);
    check(kIecE192);
}

// ---------------------------------------------------------------------------------------------
// accuracy_check

struct MembershipCase {
    _QRTXCode3 code;
    int32_t series;
    bool member;
};

std::ostream& operator<<(std::ostream& os, const MembershipCase& c) {
    PrintTo(c.code, &os);
    return os << " in series " << c.series;
}

class AccuracyCheckTest : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(AccuracyCheckTest, TellsMembership) {
    EXPECT_EQ(Calculator{}.accuracy_check(GetParam().code, GetParam().series), GetParam().member);
}

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Codes, AccuracyCheckTest,
                         ::testing::Values(
                             // Key 0, a zero-ohm part, belongs to every series; two-digit keys ignore the exponent.
                             MembershipCase{{0, 0, 5}, E6, true}, MembershipCase{{0, 0, -2}, E12, true},
                             MembershipCase{{0, 0, 9}, E24, true}, MembershipCase{{0, 0, 0}, E48, true},
                             MembershipCase{{0, 0, 0}, E96, true}, MembershipCase{{0, 0, 0}, E192, true},
                             MembershipCase{{0, 0, 1}, E48, false}, MembershipCase{{6, 2, 3}, E24, true},
                             MembershipCase{{6, 2, 3}, E12, false}, MembershipCase{{6, 8, 0}, E6, true},
                             MembershipCase{{8, 2, 0}, E6, false}, MembershipCase{{5, 1, 1}, E48, true},
                             MembershipCase{{5, 1, 1}, E96, true}, MembershipCase{{5, 6, 2}, E48, true},
                             MembershipCase{{5, 6, 2}, E96, true}, MembershipCase{{3, 7, 9}, E192, true},
                             MembershipCase{{3, 7, 8}, E192, false}, MembershipCase{{4, 2, 0}, E192, false},
                             // E24 values times ten: all in E48 and E96, only nine of them added to E192.
                             MembershipCase{{3, 9, 0}, E48, true}, MembershipCase{{3, 9, 0}, E96, true},
                             MembershipCase{{3, 9, 0}, E192, false}, MembershipCase{{2, 2, 0}, E48, true},
                             MembershipCase{{2, 2, 0}, E96, true}, MembershipCase{{2, 2, 0}, E192, true},
                             MembershipCase{{9, 1, 0}, E192, false}, MembershipCase{{6, 8, 0}, E192, true},
                             // Any other series number has no members.
                             MembershipCase{{1, 0, 0}, -1, false}, MembershipCase{{1, 0, 0}, 6, false},
                             // A negative key is never a member.
                             MembershipCase{{-1, 0, 0}, E24, false}, MembershipCase{{1, -11, 0}, E24, false},
                             // The key is formed in 32-bit arithmetic that wraps: 10 × 429496730 is 4 modulo 2^32.
                             MembershipCase{{429496730, 6, 0}, E24, true},
                             MembershipCase{{kMax32, kMax32, kMax32}, E192, false}),
                         testsupport::PrintedCaseName());

// ---------------------------------------------------------------------------------------------
// nominazeValue, on values as the screens read them

struct SnapCase {
    std::string text;
    int64_t exponent;
    int32_t series;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const SnapCase& c) {
    return os << '"' << c.text << "\" e" << c.exponent << " in series " << c.series;
}

class NominazeValueTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(NominazeValueTest, SnapsToTheNearestMemberOfTheDecade) {
    const SnapCase& c = GetParam();
    const Calculator calculator;
    EXPECT_DOUBLE_EQ(calculator.nominazeValue(calculator.textToDouble(c.text, c.exponent), c.series), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TypedValues, NominazeValueTest,
    ::testing::Values(SnapCase{"4.8", 3, E24, 4700}, SnapCase{"9.3", 3, E24, 9100}, SnapCase{"9.6", 3, E24, 10000},
                      // A tie goes up.
                      SnapCase{"1.4", 0, E24, 1.5},
                      // The key is the truncated first two digits.
                      SnapCase{"1.29", 0, E24, 1.2}, SnapCase{"0.47", 0, E24, 0.47}, SnapCase{"0.0525", 0, E24, 0.051},
                      SnapCase{"4.7", 3, E24, 4700}, SnapCase{"9.2", 0, E24, 9.1}, SnapCase{"9.5", 6, E24, 9.1e6},
                      SnapCase{"9.6", -3, E24, 0.01}, SnapCase{"0", 0, E24, 0}, SnapCase{"1.25", 0, E6, 1.0},
                      SnapCase{"7.0", 0, E6, 6.8}, SnapCase{"8.3", 0, E12, 8.2}, SnapCase{"4.8", 3, E48, 1.0},
                      SnapCase{"4.8", 3, -1, 1.0}),
    testsupport::PrintedCaseName());

TEST(NominazeValueTest, ExtremeInputsStayDefined) {
    const Calculator calculator;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(calculator.nominazeValue(std::numeric_limits<double>::quiet_NaN(), E24)));
    EXPECT_EQ(calculator.nominazeValue(inf, E24), inf);
    // No caller passes a negative value; its magnitude is snapped.
    EXPECT_DOUBLE_EQ(calculator.nominazeValue(-4800, E24), -4700);
    EXPECT_EQ(calculator.nominazeValue(-inf, E24), -inf);
    EXPECT_DOUBLE_EQ(calculator.nominazeValue(4.8e300, E24), 4.7e300);
    EXPECT_DOUBLE_EQ(calculator.nominazeValue(9.6e307, E24), 1e308);
    EXPECT_DOUBLE_EQ(calculator.nominazeValue(4.8e-310, E24), 4.7e-310);
}

}  // namespace
