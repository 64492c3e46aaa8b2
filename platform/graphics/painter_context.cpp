#include "platform/graphics/detail/painter_context.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "platform/uikit/detail/font_faces.h"
#include "platform/uikit/detail/native_view.h"

namespace graphics::detail {

namespace {

// Coordinates from drawing code may be anything; Qt must only see finite values.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

// A face the font table knows by name, else the system font.
QFont fontFor(const FontDescriptor& descriptor) {
    const bool known = uikit::detail::installedFace(descriptor.name).has_value();
    return uikit::detail::toQFont(known ? uikit::Font::named(descriptor.name, descriptor.size)
                                        : uikit::Font::systemFont(descriptor.size));
}

namespace {

Qt::Alignment horizontal(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center: return Qt::AlignHCenter;
        case TextAlignment::Right: return Qt::AlignRight;
        case TextAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

PainterContext::PainterContext(QPainter& painter) : painter_(painter), pen_(Qt::black), fill_(Qt::black) {
    pen_.setWidthF(1);
    pen_.setCapStyle(Qt::FlatCap);
    pen_.setJoinStyle(Qt::MiterJoin);
}

void PainterContext::moveToPoint(double x, double y) { path_.moveTo(finite(x), finite(y)); }

void PainterContext::addLineToPoint(double x, double y) { path_.lineTo(finite(x), finite(y)); }

void PainterContext::setLineWidth(double width) { pen_.setWidthF(std::isfinite(width) && width > 0 ? width : 1); }

void PainterContext::setStrokeColor(const Color& color) { pen_.setColor(uikit::detail::toQColor(color)); }

void PainterContext::setFillColor(const Color& color) { fill_ = uikit::detail::toQColor(color); }

void PainterContext::strokePath() {
    painter_.save();
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path_);
    painter_.restore();
    path_ = QPainterPath();  // stroking consumes the path, as on the platform
}

void PainterContext::fillRect(const Rect& rect) {
    painter_.fillRect(QRectF(finite(rect.x), finite(rect.y), finite(rect.width), finite(rect.height)), fill_);
}

void PainterContext::strokeRect(const Rect& rect) {
    painter_.save();
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(finite(rect.x), finite(rect.y), finite(rect.width), finite(rect.height)));
    painter_.restore();
}

void PainterContext::drawText(const std::string& text, double x, double y, double fontSize, const Color& color) {
    painter_.save();
    const QFont font = uikit::detail::toQFont(uikit::Font::systemFont(fontSize));
    painter_.setFont(font);
    painter_.setPen(uikit::detail::toQColor(color));
    const QFontMetricsF metrics(font);
    painter_.drawText(QPointF(finite(x), finite(y) + metrics.ascent()), QString::fromStdString(text));
    painter_.restore();
}

void PainterContext::drawInRect(const std::string& text, const Rect& rect, const TextAttributes& attributes) {
    const QRectF box(finite(rect.x), finite(rect.y), finite(rect.width), finite(rect.height));
    if (!(box.width() > 0) || !(box.height() > 0)) return;
    const QFont font = fontFor(attributes.font);
    QString shown = QString::fromStdString(text);
    int flags = static_cast<int>(horizontal(attributes.paragraphStyle.alignment) | Qt::AlignTop);
    switch (attributes.paragraphStyle.lineBreakMode) {
        case LineBreakMode::TruncatingTail:
            shown = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, box.width());
            break;
        case LineBreakMode::WordWrapping: flags |= Qt::TextWordWrap; break;
        case LineBreakMode::Clipping: break;
    }
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.setFont(font);
    painter_.setPen(uikit::detail::toQColor(attributes.color()));
    painter_.drawText(box, flags, shown);
    painter_.restore();
}

void PainterContext::saveState() {
    painter_.save();
    saved_.emplace_back(pen_, fill_);
}

void PainterContext::restoreState() {
    if (saved_.empty()) {
        return;  // unbalanced restore: ignored, as the platform does
    }
    painter_.restore();
    pen_ = saved_.back().first;
    fill_ = saved_.back().second;
    saved_.pop_back();
}

void PainterContext::rotate(double radians) { painter_.rotate(finite(radians) * 180.0 / std::numbers::pi); }

void PainterContext::translate(double dx, double dy) { painter_.translate(finite(dx), finite(dy)); }

}  // namespace graphics::detail
