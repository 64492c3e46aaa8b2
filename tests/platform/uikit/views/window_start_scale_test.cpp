// The scale the device window starts at, from what the desktop says of its screen.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/uikit/window.h"

namespace {

using uikit::DesktopScreen;
using uikit::Size;

constexpr Size kPhone{320, 568};
constexpr Size kPad{768, 1024};

DesktopScreen screenOf(Size available, double physicalDpi) {
    DesktopScreen screen;
    screen.available = available;
    screen.physicalDpi = physicalDpi;
    return screen;
}

TEST(WindowStartScale, ADenseScreenTheDesktopDoesNotScaleGetsTheWholeRatioTo96Dpi) {
    struct Case {
        double dpi;
        double scale;
    };
    for (const Case c :
         {Case{96, 1}, Case{120, 1}, Case{143, 1}, Case{144, 2}, Case{192, 2}, Case{240, 3}, Case{288, 3}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_DOUBLE_EQ(uikit::windowStartScale(screenOf({3840, 2400}, c.dpi), kPhone), c.scale);
    }
}

TEST(WindowStartScale, ADensityTheDesktopOrTheUserAlreadySetIsLeftAlone) {
    DesktopScreen scaledByDesktop = screenOf({2560, 1600}, 192);
    scaledByDesktop.pixelRatio = 2;  // Xft.dpi 192: Qt already draws two pixels a point
    EXPECT_DOUBLE_EQ(uikit::windowStartScale(scaledByDesktop, kPhone), 1);
    DesktopScreen densitySwitched = screenOf({2560, 1600}, 192);
    densitySwitched.densitySetByUser = true;
    EXPECT_DOUBLE_EQ(uikit::windowStartScale(densitySwitched, kPhone), 1);
    // A scale set by hand wins even where the window would not fit.
    DesktopScreen scaleSet = screenOf({1366, 768}, 192);
    scaleSet.scaleSetByUser = true;
    EXPECT_DOUBLE_EQ(uikit::windowStartScale(scaleSet, kPad), 1);
    // A screen the desktop scales by 2 still gets a window that fits it.
    DesktopScreen small = screenOf({683, 384}, 192);
    small.pixelRatio = 2;
    EXPECT_LT(uikit::windowStartScale(small, kPhone), 1);
}

TEST(WindowStartScale, NoDensityMakesTheWindowLargerThanTheScreen) {
    // The pad at 2 would be 2048 high: as large as fits a 1600-pixel screen, title bar and all.
    const double pad = uikit::windowStartScale(screenOf({2560, 1600}, 192), kPad);
    EXPECT_GT(pad, 1);
    EXPECT_LT(pad, 2);
    EXPECT_LE(1024 * pad + 40, 1600);
    EXPECT_GT(1024 * pad, 1500);
    // A small monitor that reports a tiny size (so a huge density) gets no more than fits.
    for (const double dpi : {192.0, 1000.0, 1e9}) {
        SCOPED_TRACE(dpi);
        const double phone = uikit::windowStartScale(screenOf({1366, 768}, dpi), kPhone);
        EXPECT_LE(568 * phone + 40, 768);
        EXPECT_GT(568 * phone, 700);
        EXPECT_LT(uikit::windowStartScale(screenOf({1366, 768}, dpi), kPad), 1);
    }
    // A density that is not a number is no density.
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(uikit::windowStartScale(screenOf({2560, 1600}, unknown), kPhone), 1);
    EXPECT_DOUBLE_EQ(uikit::windowStartScale(screenOf({2560, 1600}, std::numeric_limits<double>::infinity()), kPhone),
                     1);
}

}  // namespace
