#include "platform/uikit/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/bundle.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/view.h"

namespace {

namespace fs = std::filesystem;
using uikit::Image;

void writeSvg(const fs::path& path, int width, int height, const std::string& fill) {
    std::ofstream out(path);
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>"
        << "<rect width='" << width << "' height='" << height << "' fill='" << fill << "'/></svg>";
}

// A bundle of its own in a temporary folder, for the length of one test.
class TempBundle : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("zelvor_image_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "images");
        const char* old = std::getenv("ZELVOR_BUNDLE");
        if (old) {
            saved = old;
        }
        ::setenv("ZELVOR_BUNDLE", root.c_str(), 1);
        foundation::Bundle::resetMainForTesting();

        writeSvg(root / "images" / "chip.svg", 30, 20, "#ff0000");
        writeSvg(root / "images" / "iPad_chip.svg", 60, 40, "#00ff00");
        writeSvg(root / "top.svg", 8, 8, "#0000ff");
        // A 10 x 10 point picture drawn at 2x: a 20 x 20 pixel PNG.
        uikit::View dot(uikit::Rect{0, 0, 10, 10});
        dot.setBackgroundColor(uikit::Color::rgba(0, 0, 1));
        ASSERT_TRUE(dot.renderToPng((root / "images" / "dot@2x.png").string(), 2));
    }
    void TearDown() override {
        if (saved) {
            ::setenv("ZELVOR_BUNDLE", saved->c_str(), 1);
        } else {
            ::unsetenv("ZELVOR_BUNDLE");
        }
        foundation::Bundle::resetMainForTesting();
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<std::string> saved;
};

TEST_F(TempBundle, SvgSourcesRenderAtLeastAtScaleTwoWithTheirSizeInPoints) {
    auto image = Image::imageNamed("chip@2x");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->size(), (uikit::Size{30, 20}));
    auto plain = Image::imageNamed("chip");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->scale(), 2);
    EXPECT_EQ(plain->size(), (uikit::Size{30, 20}));
    auto png = Image::imageNamed("chip@2x.png");  // an SVG stands behind a PNG name too
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->scale(), 2);
}

TEST_F(TempBundle, At2xPngIsFoundByItsPlainName) {
    auto image = Image::imageNamed("dot");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->size(), (uikit::Size{10, 10}));
    EXPECT_EQ(image->name(), "dot");
}

TEST_F(TempBundle, PadNamesAreJustNamesAndTheRootIsSearched) {
    auto pad = Image::imageNamed("iPad_chip");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->size(), (uikit::Size{60, 40}));
    EXPECT_NE(Image::imageNamed("top"), nullptr);
}

TEST_F(TempBundle, MissingOrClimbingNamesFindNothing) {
    EXPECT_EQ(Image::imageNamed("nothing"), nullptr);
    EXPECT_EQ(Image::imageNamed(""), nullptr);
    EXPECT_EQ(Image::imageNamed("../images/chip"), nullptr);
    EXPECT_EQ(Image::imageWithData("not a picture"), nullptr);
}

TEST_F(TempBundle, PicturesAreCachedByName) {
    auto first = Image::imageNamed("chip");
    EXPECT_EQ(Image::imageNamed("chip"), first);
    EXPECT_NE(Image::imageNamed("chip@2x"), first);
}

TEST_F(TempBundle, PatternColourTilesThePicture) {
    uikit::View view(uikit::Rect{0, 0, 25, 25});
    view.setBackgroundColor(uikit::Color::pattern("dot"));
    const auto out = (root / "pattern.png").string();
    ASSERT_TRUE(view.renderToPng(out, 1));
    EXPECT_EQ(uikit::testing::pngPixel(out, 3, 3), uikit::Color::rgba(0, 0, 1));
    EXPECT_EQ(uikit::testing::pngPixel(out, 22, 22), uikit::Color::rgba(0, 0, 1));  // a later tile
}

TEST_F(TempBundle, ImageViewTakesThePictureSize) {
    auto view = std::make_shared<uikit::ImageView>(Image::imageNamed("chip@2x"));
    EXPECT_EQ(view->frame(), (uikit::Rect{0, 0, 30, 20}));
    const auto out = (root / "view.png").string();
    ASSERT_TRUE(view->renderToPng(out, 2));
    EXPECT_EQ(uikit::testing::pngSize(out), (uikit::Size{60, 40}));
    EXPECT_EQ(uikit::testing::pngPixel(out, 30, 20), uikit::Color::rgba(1, 0, 0));
}

}  // namespace
