#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// A real PNG of side x side pixels, one bit each: a few kilobytes that decode to side^2 x 4 bytes.
std::string bombPng(int side);

// The first bytes of a PNG (signature and IHDR) that declare width x height, with no pixel data:
// it passes a signature check but decodes to nothing.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height);

// Peak memory of this process so far, in megabytes.
long peakMemoryMegabytes();

}  // namespace testsupport
