#include "platform/foundation/format.h"

#include <gtest/gtest.h>

#include <ostream>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include "tests/support/case_names.h"

namespace foundation {
namespace {

template <class T>
std::string cPrintf(const char* fmt, T value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer;
}

struct IntCase {
    const char* fmt;
    int value;
};

void PrintTo(const IntCase& c, std::ostream* out) { *out << c.fmt << " of " << c.value; }

class FormatInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(FormatInt, MatchesC) {
    EXPECT_EQ(format(GetParam().fmt, GetParam().value), cPrintf(GetParam().fmt, GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatInt,
                         ::testing::Values(IntCase{"%d", 42}, IntCase{"%2d", 5}, IntCase{"%-4d|", 5},
                                           IntCase{"%04d", 1}, IntCase{"%+d", 3}, IntCase{"% d", 3}, IntCase{"%.3d", 7},
                                           IntCase{"%i", -12}, IntCase{"%x", 255}, IntCase{"%#X", 255},
                                           IntCase{"%o", 8}, IntCase{"%#o", 8}, IntCase{"%u", -1}, IntCase{"%x", -1},
                                           IntCase{"%c", 65}, IntCase{"%4c|", 66}, IntCase{"%d%%", 50}),
                         testsupport::PrintedCaseName());

struct DoubleCase {
    const char* fmt;
    double value;
};

void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.fmt << " of " << testsupport::shortestText(c.value); }

class FormatDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormatDouble, MatchesC) {
    EXPECT_EQ(format(GetParam().fmt, GetParam().value), cPrintf(GetParam().fmt, GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatDouble,
                         ::testing::Values(DoubleCase{"%g", 4.7e-6}, DoubleCase{"%g", 1000000.0},
                                           DoubleCase{"%g", 123456789.0}, DoubleCase{"%g", 0.0001},
                                           DoubleCase{"%.3f", 2.0 / 3.0}, DoubleCase{"%10.2f|", -3.14159},
                                           DoubleCase{"%-10.2e|", 12345.678}, DoubleCase{"%E", 0.5},
                                           DoubleCase{"%G", 1e-10}, DoubleCase{"%#g", 1.0},
                                           DoubleCase{"%f", std::numeric_limits<double>::infinity()},
                                           DoubleCase{"%g", std::nan("")}, DoubleCase{"%a", 1.0},
                                           DoubleCase{"%.0f", 0.5}, DoubleCase{"%5.1f%%", 99.95}),
                         testsupport::PrintedCaseName());

TEST(Format, FloatIsPromotedAndIntegersOfEveryWidthPrint) {
    const float mantissa = 4.7f;
    EXPECT_EQ(format("%g", mantissa), cPrintf("%g", static_cast<double>(mantissa)));
    EXPECT_EQ(format("%ld", 1234567890123L), "1234567890123");
    EXPECT_EQ(format("%lld", std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(format("%d", std::int64_t{-5}), "-5");
    EXPECT_EQ(format("%u", std::int64_t{-1}), "18446744073709551615");
    EXPECT_EQ(format("%zu", std::size_t{17}), "17");
    EXPECT_EQ(format("%hd", 70000), "70000");  // length modifiers are ignored
    EXPECT_EQ(format("%lu", std::numeric_limits<unsigned long>::max()), "18446744073709551615");
    EXPECT_EQ(format("%d", true), "1");
}

TEST(Format, StringsForAtAndS) {
    const std::string domain = "PrintErrorDomain";
    EXPECT_EQ(format("FAILED! due to error in domain %@ with error code %u", domain, 4u),
              "FAILED! due to error in domain PrintErrorDomain with error code 4");
    EXPECT_EQ(format("%s/%@", "/docs", std::string("file.rev")), "/docs/file.rev");
    EXPECT_EQ(format("%04d", 3), "0003");
    EXPECT_EQ(format("[%6@][%-6s][%.2@]", "ab", "cd", "xyz"), "[    ab][cd    ][xy]");
    // Width and precision count characters; a character is never cut in two.
    EXPECT_EQ(format("[%4@][%.1s]", "\u00b5A", "\u03a9\u03a9"), "[  \u00b5A][\u03a9]");
    const char* none = nullptr;
    EXPECT_EQ(format("%s", none), "(null)");
    EXPECT_EQ(format("%@ %@ %@", 12, 0.1, 2.5e20), "12 0.1 2.5e+20");
}

TEST(Format, StarTakesWidthAndPrecisionFromArguments) {
    EXPECT_EQ(format("%*d|", 5, 42), cPrintf("%5d|", 42));
    EXPECT_EQ(format("%*d|", -5, 42), cPrintf("%-5d|", 42));
    EXPECT_EQ(format("%.*f", 2, 3.14159), "3.14");
    EXPECT_EQ(format("%.*f", -1, 3.5), cPrintf("%f", 3.5));
}

TEST(Format, MissingOrMismatchedArgumentsPrintNothing) {
    EXPECT_EQ(format("%d and %d", 1), "1 and ");
    EXPECT_EQ(format("%@ %g"), " ");
    EXPECT_EQ(format("%d", "text"), "");
    EXPECT_EQ(format("%g", "text"), "");
    EXPECT_EQ(format("%d|%x", std::nan(""), std::numeric_limits<double>::infinity()), "|");
    EXPECT_EQ(format("%d", 2.9), "2");    // a real for %d is truncated
    EXPECT_EQ(format("%.1f", 2), "2.0");  // an integer for %f converts
    EXPECT_EQ(format("%d", 1e300), "9223372036854775807");
    EXPECT_EQ(format("%s", 1, 2, 3), "1");  // extra arguments are ignored
}

TEST(Format, OddFormatsStayAsWritten) {
    EXPECT_EQ(format("100%"), "100%");
    EXPECT_EQ(format("%5"), "%5");
    EXPECT_EQ(format("%k %d", 3), "%k 3");
    EXPECT_EQ(format("%n|%d", 5), "%n|5");  // "%n" never writes and takes no argument
    EXPECT_EQ(format("no conversions"), "no conversions");
    EXPECT_EQ(format(""), "");
}

TEST(Format, HugeFieldsAreCut) {
    EXPECT_EQ(format("%99999999999d", 1).size(), 4096u);
    EXPECT_EQ(format("%.99999999999f", 1.0).size(), 4098u);
    EXPECT_EQ(format("%*d", std::numeric_limits<int>::min(), 1).size(), 4096u);
}

TEST(Format, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // Any locale with a decimal comma will do; when none is installed the check still runs.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    EXPECT_EQ(format("%.2f|%g", 1.5, 0.25), "1.50|0.25");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace foundation
