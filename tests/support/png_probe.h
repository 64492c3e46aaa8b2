#pragma once

// Reads back pixels of a PNG that a test rendered, to check what was drawn where.

#include <optional>
#include <string>

#include "platform/graphics/color.h"

namespace test_support {

class PngProbe {
public:
    explicit PngProbe(const std::string& path);
    ~PngProbe();
    PngProbe(const PngProbe&) = delete;
    PngProbe& operator=(const PngProbe&) = delete;

    bool loaded() const;
    int width() const;
    int height() const;
    // The pixel at (x, y) in pixels, components 0 to 1; nullopt outside the picture.
    std::optional<graphics::Color> pixel(int x, int y) const;
    // Whether some pixel of the rectangle (in pixels) is close to the colour: each component
    // within `tolerance`.
    bool anyNear(int x, int y, int w, int h, const graphics::Color& color, double tolerance) const;
    // The darkest pixel's brightness (mean of the components) in the rectangle; 1 when empty.
    double darkest(int x, int y, int w, int h) const;

private:
    struct Image;
    Image* image_;
};

}  // namespace test_support
