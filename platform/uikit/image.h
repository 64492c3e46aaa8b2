#pragma once

#include <memory>
#include <string>

#include "platform/graphics/geometry.h"
#include "platform/uikit/picture_header.h"

namespace uikit {

namespace detail {
struct ImageData;
}

// A picture. Bundle pictures are found by name: "name", "name.png", "name@2x.png" or an SVG source
// "name.svg" rendered at the scale the name asks (2 for "@2x" names).
class Image {
public:
    static std::shared_ptr<Image> imageNamed(const std::string& name);
    // Every picture is refused when its header declares more than its limits (the platform's
    // unless given), before anything is decoded.
    static std::shared_ptr<Image> imageWithContentsOfFile(const std::string& path);
    // Decoded no larger than drawnPoints a side at the picture's scale (its shape kept), so it
    // takes no more memory than the view it is drawn in.
    static std::shared_ptr<Image> imageWithContentsOfFile(const std::string& path, const PictureLimits& limits,
                                                          double drawnPoints);
    static std::shared_ptr<Image> imageWithData(const std::string& bytes, double scale = 1,
                                                const PictureLimits& limits = kPlatformPictureLimits);

    graphics::Size size() const;  // in points
    double scale() const;
    const std::string& name() const;

    explicit Image(std::shared_ptr<detail::ImageData> data);
    const detail::ImageData& data() const;

private:
    std::shared_ptr<detail::ImageData> data_;
};

}  // namespace uikit
