#include "circuits/star_delta.h"

#include <gtest/gtest.h>

namespace {

namespace sd = circuits::star_delta;

TEST(StarDelta, EqualStarIsThriceAsLargeInDelta) {
    const sd::Delta d = sd::deltaFromStar({1000, 1000, 1000});
    EXPECT_DOUBLE_EQ(d.ra, 3000);
    EXPECT_DOUBLE_EQ(d.rb, 3000);
    EXPECT_DOUBLE_EQ(d.rc, 3000);
    const sd::Star y = sd::starFromDelta(d);
    EXPECT_DOUBLE_EQ(y.r1, 1000);
    EXPECT_DOUBLE_EQ(y.r2, 1000);
    EXPECT_DOUBLE_EQ(y.r3, 1000);
}

TEST(StarDelta, TenTwentyThirty) {
    const sd::Delta d = sd::deltaFromStar({10, 20, 30});
    EXPECT_DOUBLE_EQ(d.ra, 110);
    EXPECT_DOUBLE_EQ(d.rb, 55);
    EXPECT_NEAR(d.rc, 36.667, 5e-4);
}

TEST(StarDelta, ANearShortInTheStarMakesTheOppositeDeltaHuge) {
    const sd::Delta d = sd::deltaFromStar({1000, 0.001, 1000});
    EXPECT_NEAR(d.ra, 1000, 1e-2);
    EXPECT_NEAR(d.rb, 1e9, 1e4);
    EXPECT_NEAR(d.rc, 1000, 1e-2);
}

TEST(StarDelta, TheTwoWaysUndoEachOther) {
    for (const sd::Star y : {sd::Star{1, 2, 3}, sd::Star{4.7e3, 100, 2.2e6}, sd::Star{0.001, 0.001, 1e7}}) {
        const sd::Star back = sd::starFromDelta(sd::deltaFromStar(y));
        EXPECT_NEAR(back.r1, y.r1, y.r1 * 1e-9);
        EXPECT_NEAR(back.r2, y.r2, y.r2 * 1e-9);
        EXPECT_NEAR(back.r3, y.r3, y.r3 * 1e-9);
    }
}

}  // namespace
