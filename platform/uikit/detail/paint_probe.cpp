#include "platform/uikit/detail/paint_probe.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

#include "platform/uikit/detail/native_view.h"

namespace uikit::testing {

bool paintOffscreen(const View& view, double scale) {
    QWidget* w = view.native().widget();
    if (!w || !std::isfinite(scale) || scale <= 0 || scale > 8) return false;
    const_cast<View&>(view).layoutIfNeeded();
    const QSize size = w->size();
    if (size.isEmpty()) return false;
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return true;
}

}  // namespace uikit::testing
