#include "engine/numeric_name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/case_names.h"

namespace {

enum class Prefix { Two, Six };

struct OrderCase {
    Prefix prefix;
    std::string receiver;
    std::string argument;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
    return os << (c.prefix == Prefix::Two ? "psuedoNumericCompare(\"" : "psuedoNumericComparePIC8(\"") << c.receiver
              << "\", \"" << c.argument << "\")";
}

int compare(Prefix prefix, const std::string& a, const std::string& b) {
    return prefix == Prefix::Two ? psuedoNumericCompare(a, b) : psuedoNumericComparePIC8(a, b);
}

class NumericNameOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NumericNameOrderTest, OrdersByTheEmbeddedNumber) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(compare(c.prefix, c.receiver, c.argument), c.expected);
    // Swapping the names swaps the answer.
    EXPECT_EQ(compare(c.prefix, c.argument, c.receiver), -c.expected);
}

constexpr auto P2 = Prefix::Two;
constexpr auto P6 = Prefix::Six;
constexpr int kAscending = -1;
constexpr int kSame = 0;
constexpr int kDescending = 1;

INSTANTIATE_TEST_SUITE_P(
    Names, NumericNameOrderTest,
    ::testing::Values(
        OrderCase{P2, "R 10x6x4", "R 9x5x3", kDescending}, OrderCase{P2, "E 8/4/2", "E 13/7/4", kAscending},
        // Equal numbers: the rests after them, without case.
        OrderCase{P2, "E 20/10/6", "E 20/10/5", kDescending}, OrderCase{P2, "E 20/10/A", "e 20/10/a", kSame},
        OrderCase{P6, "PIC12F675", "PIC12F629", kDescending}, OrderCase{P6, "PIC16F84", "PIC16F628", kAscending},
        OrderCase{P6, "PIC16F84A", "PIC16F84", kDescending}, OrderCase{P6, "PIC16F84A", "pic16f84a", kSame},
        // No leading number in one tail: the tails, without case.
        OrderCase{P6, "PIC16LF88", "PIC16F88", kDescending},
        // The scanner takes the sign and skips leading blanks.
        OrderCase{P2, "AB-5", "AB3", kAscending}, OrderCase{P2, "AB+5", "AB3", kDescending},
        OrderCase{P2, "AB  12", "AB3", kDescending}, OrderCase{P2, "AB\t12", "AB 12", kSame},
        OrderCase{P2, "AB- 5", "AB3", kAscending},
        // Numbers too long for 64 bits are held at the limit.
        OrderCase{P2, "R 99999999999999999999x", "R 99999999999999999998x", kSame},
        OrderCase{P2, "R -99999999999999999999", "R 5", kAscending},
        OrderCase{P2, "R 9223372036854775807", "R 9223372036854775806", kDescending},
        // Names shorter than the prefix leave empty tails.
        OrderCase{P6, "PIC", "PIC16F84", kAscending}, OrderCase{P6, "", "", kSame}, OrderCase{P2, "E", "R", kSame},
        // The prefix counts characters, not bytes.
        OrderCase{P2, "\u00b5F10", "nF20", kAscending}),
    testsupport::PrintedCaseName());

TEST(NumericNameOrderTest, SortsCorePresetsAndPicNamesByTheirNumbers) {
    std::vector<std::string> cores{"E 42/21/15", "E 8/4/2", "E 20/10/6", "E 13/7/4", "E 20/10/5"};
    std::ranges::sort(cores, [](const std::string& a, const std::string& b) { return psuedoNumericCompare(a, b) < 0; });
    EXPECT_EQ(cores, (std::vector<std::string>{"E 8/4/2", "E 13/7/4", "E 20/10/5", "E 20/10/6", "E 42/21/15"}));

    std::vector<std::string> pics{"PIC16F628", "PIC16F84A", "PIC16F84", "PIC16F88"};
    std::ranges::sort(pics,
                      [](const std::string& a, const std::string& b) { return psuedoNumericComparePIC8(a, b) < 0; });
    EXPECT_EQ(pics, (std::vector<std::string>{"PIC16F84", "PIC16F84A", "PIC16F88", "PIC16F628"}));
}

}  // namespace
