#include "engine/saturating_cast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include "tests/support/case_names.h"

namespace {

using zelvor::engine::saturating_cast;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CastCase {
    double x;
    int64_t asInt64;
    int32_t asInt32;
    uint64_t asUint64;
};

std::ostream& operator<<(std::ostream& os, const CastCase& c) { return os << "x = " << testsupport::shortestText(c.x); }

class SaturatingCastTest : public ::testing::TestWithParam<CastCase> {};

TEST_P(SaturatingCastTest, TruncatesWhatFitsAndHoldsTheRestAtTheLimits) {
    const CastCase& c = GetParam();
    EXPECT_EQ(saturating_cast<int64_t>(c.x), c.asInt64);
    EXPECT_EQ(saturating_cast<int32_t>(c.x), c.asInt32);
    EXPECT_EQ(saturating_cast<uint64_t>(c.x), c.asUint64);
}

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, SaturatingCastTest,
    ::testing::Values(CastCase{0.0, 0, 0, 0}, CastCase{-0.0, 0, 0, 0}, CastCase{3.9, 3, 3, 3},
                      CastCase{-3.9, -3, -3, 0}, CastCase{-0.5, 0, 0, 0}, CastCase{-1.0, -1, -1, 0},
                      CastCase{kNaN, 0, 0, 0}, CastCase{kInf, kI64Max, kI32Max, kU64Max},
                      CastCase{-kInf, kI64Min, kI32Min, 0}, CastCase{2147483647.9, 2147483647, kI32Max, 2147483647},
                      CastCase{2147483648.0, 2147483648, kI32Max, 2147483648},
                      CastCase{-2147483648.5, -2147483648, kI32Min, 0},
                      CastCase{-2147483649.0, -2147483649, kI32Min, 0},
                      CastCase{0x1p62, int64_t{1} << 62, kI32Max, uint64_t{1} << 62},
                      CastCase{0x1p63, kI64Max, kI32Max, uint64_t{1} << 63}, CastCase{-0x1p63, kI64Min, kI32Min, 0},
                      CastCase{0x1p64 - 2048, kI64Max, kI32Max, 18446744073709549568u},
                      CastCase{0x1p64, kI64Max, kI32Max, kU64Max}, CastCase{1e300, kI64Max, kI32Max, kU64Max},
                      CastCase{-1e300, kI64Min, kI32Min, 0}),
    testsupport::PrintedCaseName());

}  // namespace
