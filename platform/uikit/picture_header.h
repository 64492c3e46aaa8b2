#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A picture's size read from its header, before anything is decoded: a file of a few kilobytes
// can declare a picture of gigabytes, and the size alone tells.
namespace uikit {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct PictureLimits {
    std::uint32_t maximumSide = 0;      // pixels, either way
    std::uint64_t maximumPixels = 0;    // width times height
    std::int64_t maximumFileBytes = 0;  // the encoded file
};

// Any picture of the bundle or a cache: at most 64 MB of pixels once decoded.
inline constexpr PictureLimits kPlatformPictureLimits{8192, std::uint64_t{4096} * 4096, std::int64_t{64} << 20};

// The size PNG, GIF, JPEG and BMP files declare; nullopt for other formats and for a header
// that is cut short or declares an empty picture.
std::optional<PictureSize> pictureSizeFromHeader(std::string_view bytes);

bool fitsWithin(const PictureSize& size, const PictureLimits& limits);

// The largest size of the same shape that fits a square of `side` pixels (never 0 a side);
// the size itself when it fits already.
PictureSize scaledToFit(const PictureSize& size, std::uint32_t side);

}  // namespace uikit
