#pragma once

// The Qt side of uikit::Image. Included only by sources of platform/.

#include <QImage>

#include <string>

#include "platform/uikit/image.h"

namespace uikit::detail {

struct ImageData {
    QImage image;      // pixels
    double scale = 1;  // pixels per point
    std::string name;  // the bundle name it was found by, or empty
};

// The picture, or a null QImage when there is none.
inline const QImage& qImage(const Image& image) { return image.data().image; }

}  // namespace uikit::detail
