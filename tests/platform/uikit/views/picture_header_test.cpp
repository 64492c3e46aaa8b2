// A picture's size is read from its header, and pictures past their limits are never decoded:
// a file of a few kilobytes can declare hundreds of megabytes of pixels.
#include "platform/uikit/picture_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/uikit/image.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_home.h"
#include "tests/support/test_pictures.h"

namespace uikit {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out.push_back(static_cast<char>(v));
    return out;
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    std::optional<PictureSize> expected;
};

class PictureHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeader, DeclaresItsSize) {
    const auto size = pictureSizeFromHeader(GetParam().bytes);
    ASSERT_EQ(size.has_value(), GetParam().expected.has_value());
    if (size) {
        EXPECT_EQ(size->width, GetParam().expected->width);
        EXPECT_EQ(size->height, GetParam().expected->height);
    }
}

const std::string kJpegStart = bytes({0xFF, 0xD8});
// An APP0 segment of 16 bytes, then a baseline frame of 300 x 200 (height first).
const std::string kJpegApp0 = bytes({0xFF, 0xE0, 0x00, 0x10}) + std::string(14, 'J');
const std::string kJpegFrame = bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0xC8, 0x01, 0x2C, 0x03});
const std::string kGif = std::string("GIF89a") + bytes({0x40, 0x01, 0xF0, 0x00, 0, 0, 0});
const std::string kBmp =
    std::string("BM") + std::string(12, '\0') + bytes({40, 0, 0, 0, 0x10, 0, 0, 0, 0xF8, 0xFF, 0xFF, 0xFF});

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureHeader,
    ::testing::Values(HeaderCase{"png", testsupport::pngHeaderOnly(5600, 5600), PictureSize{5600, 5600}},
                      HeaderCase{"pngCut", testsupport::pngHeaderOnly(57, 57).substr(0, 20), std::nullopt},
                      HeaderCase{"pngEmpty", testsupport::pngHeaderOnly(0, 57), std::nullopt},
                      HeaderCase{"realPng", testsupport::tinyPng(57), PictureSize{57, 57}},
                      HeaderCase{"jpeg", kJpegStart + kJpegApp0 + kJpegFrame, PictureSize{300, 200}},
                      HeaderCase{"jpegFill", kJpegStart + bytes({0xFF}) + kJpegFrame, PictureSize{300, 200}},
                      HeaderCase{"jpegCut", kJpegStart + kJpegApp0 + kJpegFrame.substr(0, 6), std::nullopt},
                      HeaderCase{"jpegScanFirst", kJpegStart + bytes({0xFF, 0xDA, 0, 2}) + kJpegFrame, std::nullopt},
                      HeaderCase{"gif", kGif, PictureSize{320, 240}},
                      HeaderCase{"bmpTopDown", kBmp, PictureSize{16, 8}}, HeaderCase{"text", "<svg/>", std::nullopt},
                      HeaderCase{"empty", "", std::nullopt}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(PictureLimitsTest, FitAndScale) {
    const PictureLimits icon{256, 256 * 256, 1 << 20};
    EXPECT_TRUE(fitsWithin({256, 256}, icon));
    EXPECT_FALSE(fitsWithin({257, 10}, icon));
    EXPECT_FALSE(fitsWithin({0, 10}, icon));
    EXPECT_FALSE(fitsWithin({8192, 8192}, kPlatformPictureLimits));  // each side fits, the area does not
    EXPECT_TRUE(fitsWithin({4096, 4096}, kPlatformPictureLimits));

    EXPECT_EQ(scaledToFit({114, 114}, 180).width, 114u);
    const PictureSize wide = scaledToFit({1000, 10}, 180);
    EXPECT_EQ(wide.width, 180u);
    EXPECT_EQ(wide.height, 1u);
}

class PictureBombs : public ::testing::Test {
protected:
    std::filesystem::path folder = testsupport::makeTemporaryFolder("zelvor-pictures-");
    ~PictureBombs() override { std::filesystem::remove_all(folder); }
    std::string put(const std::string& name, const std::string& content) const {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

TEST_F(PictureBombs, ArePassedOverBeforeDecoding) {
    const std::string bomb = testsupport::bombPng(5600);
    ASSERT_LT(bomb.size(), 200u * 1024);
    const long before = testsupport::peakMemoryMegabytes();
    EXPECT_EQ(Image::imageWithData(bomb), nullptr);
    EXPECT_EQ(Image::imageWithContentsOfFile(put("bomb.png", bomb)), nullptr);
    EXPECT_EQ(Image::imageWithContentsOfFile(put("bomb@2x.png", bomb), {256, 256 * 256, 1 << 20}, 90), nullptr);
    // Decoded, it would take 120 MB; passed over, next to nothing.
    EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 60);

    // A picture of a size the platform takes still decodes.
    const auto fine = Image::imageWithData(testsupport::bombPng(2000));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->size().width, 2000);
}

TEST_F(PictureBombs, APictureIsDecodedAtTheSizeItIsDrawn) {
    const std::string path = put("icon.png", testsupport::tinyPng(240));
    const auto drawn = Image::imageWithContentsOfFile(path, {256, 256 * 256, 1 << 20}, 90);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size().width, 90);
    // At 2x, 90 points are 180 pixels.
    const auto twin =
        Image::imageWithContentsOfFile(put("icon@2x.png", testsupport::tinyPng(240)), {256, 256 * 256, 1 << 20}, 90);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->size().width, 90);
    EXPECT_EQ(twin->scale(), 2);
    // A file over its byte cap and a header without pixels give nothing.
    EXPECT_EQ(Image::imageWithContentsOfFile(path, {256, 256 * 256, 100}, 90), nullptr);
    EXPECT_EQ(Image::imageWithData(testsupport::pngHeaderOnly(57, 57)), nullptr);
}

}  // namespace
}  // namespace uikit
