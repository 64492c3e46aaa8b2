#include "platform/uikit/picture_header.h"

#include <algorithm>

namespace uikit {

namespace {

std::uint32_t bigEndian(std::string_view b, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

std::uint32_t littleEndian(std::string_view b, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

std::optional<PictureSize> nonEmpty(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    return PictureSize{width, height};
}

std::optional<PictureSize> pngSize(std::string_view b) {
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return nonEmpty(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
}

std::optional<PictureSize> gifSize(std::string_view b) {
    if (b.size() < 10) return std::nullopt;
    return nonEmpty(littleEndian(b, 6, 2), littleEndian(b, 8, 2));
}

std::optional<PictureSize> bmpSize(std::string_view b) {
    if (b.size() < 26) return std::nullopt;
    const std::uint32_t headerSize = littleEndian(b, 14, 4);
    if (headerSize == 12) return nonEmpty(littleEndian(b, 18, 2), littleEndian(b, 20, 2));
    // Height is negative for top-down pictures.
    const auto width = static_cast<std::int32_t>(littleEndian(b, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(b, 22, 4));
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return nonEmpty(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height));
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpegSize(std::string_view b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Markers without a length: TEM, RST0-7; the end or the scan ends the header.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (at + 9 > b.size() || length < 7) return std::nullopt;
            return nonEmpty(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeFromHeader(std::string_view bytes) {
    static constexpr std::string_view kPng{"\x89PNG\r\n\x1a\n", 8};
    if (bytes.starts_with(kPng)) return pngSize(bytes);
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    if (bytes.starts_with("BM")) return bmpSize(bytes);
    return std::nullopt;
}

bool fitsWithin(const PictureSize& size, const PictureLimits& limits) {
    return size.width > 0 && size.height > 0 && size.width <= limits.maximumSide && size.height <= limits.maximumSide &&
           std::uint64_t{size.width} * std::uint64_t{size.height} <= limits.maximumPixels;
}

PictureSize scaledToFit(const PictureSize& size, std::uint32_t side) {
    const std::uint32_t longer = std::max(size.width, size.height);
    if (side == 0 || longer <= side) return size;
    const auto scale = [&](std::uint32_t length) {
        return static_cast<std::uint32_t>(std::max<std::uint64_t>(1, std::uint64_t{length} * side / longer));
    };
    return PictureSize{scale(size.width), scale(size.height)};
}

}  // namespace uikit
