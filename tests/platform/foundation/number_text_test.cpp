#include "platform/foundation/number_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include "tests/support/case_names.h"

namespace foundation {
namespace {

struct IntegerCase {
    const char* text;
    std::int64_t expected;
};

void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TextInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(TextInteger, ReadsTheLeadingNumber) { EXPECT_EQ(textIntegerValue(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, TextInteger,
                         ::testing::Values(IntegerCase{"20151229", 20151229}, IntegerCase{"  29", 29},
                                           IntegerCase{"\n-17x", -17}, IntegerCase{"+5", 5}, IntegerCase{"", 0},
                                           IntegerCase{"abc", 0}, IntegerCase{"- 5", 0}, IntegerCase{"12 34", 12},
                                           IntegerCase{"9223372036854775807", INT64_MAX},
                                           IntegerCase{"9223372036854775808", INT64_MAX},
                                           IntegerCase{"-9223372036854775808", INT64_MIN},
                                           IntegerCase{"-99999999999999999999999", INT64_MIN}),
                         testsupport::PrintedCaseName());

TEST(TextNumbers, IntValueClampsToThirtyTwoBits) {
    EXPECT_EQ(textIntValue("20199999"), 20199999);
    EXPECT_EQ(textIntValue("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(textIntValue("-99999999999"), std::numeric_limits<std::int32_t>::min());
}

TEST(TextNumbers, DoubleValueIgnoresTheLocaleAndTrailingText) {
    EXPECT_DOUBLE_EQ(textDoubleValue(" 1.5"), 1.5);
    EXPECT_DOUBLE_EQ(textDoubleValue("-.25mA"), -0.25);
    EXPECT_DOUBLE_EQ(textDoubleValue("2e3"), 2000.0);
    EXPECT_DOUBLE_EQ(textDoubleValue("2e"), 2.0);  // a bare "e" is trailing text
    EXPECT_DOUBLE_EQ(textDoubleValue("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(textDoubleValue("."), 0.0);
    EXPECT_DOUBLE_EQ(textDoubleValue("nan"), 0.0);
    EXPECT_TRUE(std::isinf(textDoubleValue("1e999")));
    EXPECT_DOUBLE_EQ(textDoubleValue("1e-999"), 0.0);
}

TEST(TextNumbers, TruncationToIntegerIsGuarded) {
    EXPECT_EQ(truncateToInt64(std::nan("")), std::nullopt);
    EXPECT_EQ(truncateToInt64(-0.99), 0);
    EXPECT_EQ(truncateToInt64(9.3e18), INT64_MAX);
    EXPECT_EQ(truncateToInt64(-9.3e18), INT64_MIN);
    EXPECT_EQ(truncateToInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(truncateToInt64(std::numeric_limits<double>::infinity()), INT64_MAX);
}

TEST(NumberText, PrintsAsTheNumberObjectsDo) {
    EXPECT_EQ(numberText(std::int64_t{1200}), "1200");
    EXPECT_EQ(numberText(1200.0), "1200");
    EXPECT_EQ(numberText(0.8), "0.8");
    EXPECT_EQ(numberText(3e-12), "3e-12");
    EXPECT_EQ(numberText(1e8), "100000000");  // never "1e+08": a leading-integer reader would see 1
    EXPECT_EQ(numberText(-40.0), "-40");
    EXPECT_EQ(numberText(2.2e-9), "2.2e-09");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(1e300), "1e+300");
    EXPECT_DOUBLE_EQ(textDoubleValue(numberText(3e-12)), 3e-12);
    EXPECT_EQ(textIntegerValue(numberText(1e8)), 100000000);
}

}  // namespace
}  // namespace foundation
