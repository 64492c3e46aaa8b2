#include "tests/support/png_probe.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>

namespace test_support {

struct PngProbe::Image {
    QImage image;
};

PngProbe::PngProbe(const std::string& path) : image_(new Image) {
    image_->image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}

PngProbe::~PngProbe() { delete image_; }

bool PngProbe::loaded() const { return !image_->image.isNull(); }
int PngProbe::width() const { return image_->image.width(); }
int PngProbe::height() const { return image_->image.height(); }

std::optional<graphics::Color> PngProbe::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return std::nullopt;
    const QColor c = image_->image.pixelColor(x, y);
    return graphics::Color::rgba(c.redF(), c.greenF(), c.blueF(), c.alphaF());
}

bool PngProbe::anyNear(int x, int y, int w, int h, const graphics::Color& color, double tolerance) const {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const auto c = pixel(px, py);
            if (c && std::abs(c->red - color.red) <= tolerance && std::abs(c->green - color.green) <= tolerance &&
                std::abs(c->blue - color.blue) <= tolerance)
                return true;
        }
    }
    return false;
}

double PngProbe::darkest(int x, int y, int w, int h) const {
    double darkest = 1;
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            if (const auto c = pixel(px, py)) darkest = std::min(darkest, (c->red + c->green + c->blue) / 3);
        }
    }
    return darkest;
}

}  // namespace test_support
