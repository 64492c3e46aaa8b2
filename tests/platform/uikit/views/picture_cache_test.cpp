#include "platform/uikit/detail/picture_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/bundle.h"
#include "platform/uikit/controller_support.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "tests/support/test_home.h"

namespace {

namespace fs = std::filesystem;
using uikit::Color;
using uikit::Image;
using uikit::detail::PictureCache;

// A 20 x 10 point picture: its left half opaque red, its right half clear.
void writeHalfRed(const fs::path& path, int width = 20) {
    std::ofstream out(path);
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='10'>"
        << "<rect width='" << width / 2 << "' height='10' fill='#ff0000'/></svg>";
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTemporaryFolder("zelvor-pictures-");
        PictureCache::shared().clear();
    }
    void TearDown() override {
        PictureCache::shared().setBudgetBytes(PictureCache::kDefaultBudgetBytes);
        PictureCache::shared().clear();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The colour of a point of the picture, drawn by an image view at scale 1.
    std::optional<Color> colourAt(const std::shared_ptr<Image>& image, int x, int y) const {
        uikit::ImageView view(image);
        view.setFrame({0, 0, image->size().width, image->size().height});
        const auto file = (folder_ / "drawn.png").string();
        if (!view.renderToPng(file, 1)) return std::nullopt;
        return uikit::testing::pngPixel(file, x, y);
    }

    fs::path folder_;
};

TEST_F(PictureCacheTest, TintingKeepsTheAlphaAndReplacesTheColour) {
    writeHalfRed(folder_ / "half.svg");
    const auto source = Image::imageWithContentsOfFile((folder_ / "half.svg").string());
    ASSERT_TRUE(source);
    const auto tinted = uikit::support::tintedImage(source, Color::rgba(0, 0, 1));
    ASSERT_TRUE(tinted);
    EXPECT_NE(tinted, source);
    EXPECT_EQ(tinted->scale(), source->scale());
    EXPECT_EQ(tinted->size().width, 20);
    const auto left = colourAt(tinted, 4, 5);
    const auto right = colourAt(tinted, 15, 5);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->blue, 1.0, 0.01);
    EXPECT_NEAR(left->red, 0.0, 0.01);
    EXPECT_NEAR(left->alpha, 1.0, 0.01);
    EXPECT_NEAR(right->alpha, 0.0, 0.01);
}

TEST_F(PictureCacheTest, ANamedPictureIsTintedOnceForEachColour) {
    writeHalfRed(folder_ / "tab.svg");
    ::setenv("ZELVOR_BUNDLE", folder_.c_str(), 1);
    foundation::Bundle::resetMainForTesting();
    const auto icon = Image::imageNamed("tab");
    ASSERT_TRUE(icon);
    const auto blue = uikit::support::tintedImage(icon, Color::rgba(0, 0, 1));
    EXPECT_EQ(uikit::support::tintedImage(icon, Color::rgba(0, 0, 1)), blue);
    const auto grey = uikit::support::tintedImage(icon, Color::rgba(0.5, 0.5, 0.5));
    EXPECT_NE(grey, blue);
    EXPECT_EQ(uikit::support::tintedImage(icon, Color::rgba(0.5, 0.5, 0.5)), grey);
    ::unsetenv("ZELVOR_BUNDLE");
    foundation::Bundle::resetMainForTesting();
}

TEST_F(PictureCacheTest, AnSvgIsDrawnOnceForEachScaleAndAgainWhenRewritten) {
    const auto path = folder_ / "chip.svg";
    writeHalfRed(path);
    const auto first = Image::imageWithContentsOfFile(path.string());
    ASSERT_TRUE(first);
    EXPECT_EQ(Image::imageWithContentsOfFile(path.string()), first);
    const auto twice = Image::imageWithContentsOfFile((folder_ / "chip@3x.svg").string());
    EXPECT_FALSE(twice) << "no such file";

    writeHalfRed(path, 40);
    const auto redrawn = Image::imageWithContentsOfFile(path.string());
    ASSERT_TRUE(redrawn);
    EXPECT_NE(redrawn, first);
    EXPECT_EQ(redrawn->size().width, 40);
}

TEST_F(PictureCacheTest, TheLeastRecentlyUsedGoBeyondTheBudget) {
    for (int i = 0; i < 4; ++i) writeHalfRed(folder_ / ("p" + std::to_string(i) + ".svg"));
    std::shared_ptr<Image> kept;
    for (int i = 0; i < 4; ++i) {
        kept = Image::imageWithContentsOfFile((folder_ / ("p" + std::to_string(i) + ".svg")).string());
        ASSERT_TRUE(kept);
    }
    EXPECT_EQ(PictureCache::shared().count(), 4u);
    const std::size_t one = PictureCache::shared().bytes() / 4;
    PictureCache::shared().setBudgetBytes(2 * one);
    EXPECT_EQ(PictureCache::shared().count(), 2u);
    EXPECT_LE(PictureCache::shared().bytes(), 2 * one);
    // The last one drawn is still there.
    EXPECT_EQ(Image::imageWithContentsOfFile((folder_ / "p3.svg").string()), kept);
}

}  // namespace
