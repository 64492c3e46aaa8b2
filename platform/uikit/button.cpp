#include "platform/uikit/button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/uikit/detail/image_data.h"
#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/detail/text_paint.h"

namespace uikit {

namespace {

bool isSystemLike(ButtonType type) { return type != ButtonType::Custom; }

// The image darkened, as the platform shows a custom button's picture while it is pressed.
QImage darkened(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(image.rect(), QColor(0, 0, 0, 90));
    return image;
}

// An image's rectangle in points, centred in `area` and shrunk to fit when too large.
QRectF fitted(const Image& image, const QRectF& area) {
    const graphics::Size s = image.size();
    double w = s.width, h = s.height;
    if (w <= 0 || h <= 0) {
        return {};
    }
    const double k = std::min({1.0, area.width() / w, area.height() / h});
    w *= k;
    h *= k;
    return {area.center().x() - w / 2, area.center().y() - h / 2, w, h};
}

class ButtonWidget : public detail::ViewWidget {
    Button* button() const { return native() ? dynamic_cast<Button*>(native()->view()) : nullptr; }

protected:
    void paintContent(QPainter& painter) override {
        Button* b = button();
        if (!b) {
            return;
        }
        const ControlState state = b->currentState();
        const bool pressedLook = state == ControlState::Highlighted;
        const QRectF r(rect());
        if (auto bg = b->backgroundImageForState(state); bg && !detail::qImage(*bg).isNull()) {
            const bool own = bg != b->backgroundImageForState(ControlState::Normal);
            painter.drawImage(r, pressedLook && !own ? darkened(detail::qImage(*bg)) : detail::qImage(*bg));
        }

        const QColor color = detail::toQColor(b->titleColorForState(state));
        const ButtonType type = b->buttonType();
        if (type == ButtonType::DetailDisclosure || type == ButtonType::InfoLight || type == ButtonType::ContactAdd) {
            drawGlyph(painter, r, color, type == ButtonType::ContactAdd);
        }

        const auto image = b->imageForState(state);
        const QString title = QString::fromStdString(b->currentTitle());
        detail::TextStyle style;
        style.font = detail::toQFont(b->titleFont());
        style.color = color;
        style.alignment = TextAlignment::Center;
        const double titleWidth = title.isEmpty() ? 0 : detail::measureText(title, style, 0).width();
        QRectF imageRect;
        if (image && !detail::qImage(*image).isNull()) {
            imageRect = fitted(*image, r);
        }
        // The picture and the title side by side, centred together.
        const double total = std::min(r.width(), imageRect.width() + titleWidth);
        double x = r.center().x() - total / 2;
        if (!imageRect.isEmpty()) {
            imageRect.moveLeft(title.isEmpty() ? imageRect.left() : x);
            const bool own = image != b->imageForState(ControlState::Normal);
            QImage pixels = detail::qImage(*image);
            if (pressedLook && !own && !isSystemLike(type)) {
                pixels = darkened(pixels);
            }
            painter.save();
            if (state == ControlState::Disabled && !own) {
                painter.setOpacity(0.5);
            }
            painter.drawImage(imageRect, pixels);
            painter.restore();
            x = imageRect.right();
        }
        if (!title.isEmpty()) {
            const QRectF titleRect(x, r.top(), std::max(0.0, r.right() - x - (r.width() - total) / 2), r.height());
            detail::drawText(painter, titleRect.width() > 0 ? titleRect : r, title, style);
        }
        ViewWidget::paintContent(painter);
    }

    static void drawGlyph(QPainter& painter, const QRectF& r, const QColor& color, bool plus) {
        const double d = std::min({22.0, r.width(), r.height()});
        const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        painter.save();
        painter.setPen(QPen(color, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c.adjusted(0.6, 0.6, -0.6, -0.6));
        if (plus) {
            painter.drawLine(QPointF(c.center().x(), c.top() + d * 0.25),
                             QPointF(c.center().x(), c.bottom() - d * 0.25));
            painter.drawLine(QPointF(c.left() + d * 0.25, c.center().y()),
                             QPointF(c.right() - d * 0.25, c.center().y()));
        } else {
            QFont f = detail::toQFont(Font::boldSystemFont(d * 0.62));
            f.setFamily(QStringLiteral("DejaVu Serif"));
            painter.setFont(f);
            painter.drawText(c, Qt::AlignCenter, QStringLiteral("i"));
        }
        painter.restore();
    }

    void mousePressEvent(QMouseEvent* event) override {
        Button* b = button();
        if (!b || event->button() != Qt::LeftButton || !b->isEnabled()) {
            event->ignore();
            return;
        }
        event->accept();
        pressing_ = true;
        const auto keep = b->sharedAs<Button>();
        b->setHighlighted(true);
        b->sendActionsForControlEvents(ControlEvent::TouchDown);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (Button* b = button(); b && pressing_) {
            b->setHighlighted(inside(event));
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        Button* b = button();
        if (!b || !pressing_ || event->button() != Qt::LeftButton) {
            return;
        }
        pressing_ = false;
        const auto keep = b->sharedAs<Button>();
        b->setHighlighted(false);
        if (inside(event) && b->isEnabled()) {
            b->sendActionsForControlEvents(ControlEvent::TouchUpInside);
        }
    }

private:
    bool inside(QMouseEvent* event) const {
        // The platform allows a finger to stray a little beyond the button.
        return QRectF(rect()).adjusted(-20, -20, 20, 20).contains(event->position());
    }
    bool pressing_ = false;
};

}  // namespace

Button::Button(ButtonType type) : Button(type, Rect{}) {}

Button::Button(ButtonType type, const Rect& frame)
    : Control(std::make_unique<detail::NativeView>(new ButtonWidget), frame), type_(type) {
    if (frame.width == 0 && frame.height == 0 &&
        (type == ButtonType::DetailDisclosure || type == ButtonType::InfoLight || type == ButtonType::ContactAdd)) {
        setFrame({0, 0, 22, 22});
    }
}

std::shared_ptr<Button> Button::buttonWithType(ButtonType type) { return std::make_shared<Button>(type); }

ButtonType Button::buttonType() const { return type_; }

void Button::setTitle(const std::string& title, ControlState state) {
    titles_[state] = title;
    setNeedsDisplay();
}

std::string Button::titleForState(ControlState state) const {
    if (auto it = titles_.find(state); it != titles_.end()) {
        return it->second;
    }
    if (auto it = titles_.find(ControlState::Normal); it != titles_.end()) {
        return it->second;
    }
    return {};
}

void Button::setTitleColor(const Color& color, ControlState state) {
    titleColors_[state] = color;
    setNeedsDisplay();
}

Color Button::titleColorForState(ControlState state) const {
    if (auto it = titleColors_.find(state); it != titleColors_.end()) {
        return it->second;
    }
    Color base = isSystemLike(type_) ? tint_ : Color::whiteColor();
    if (auto it = titleColors_.find(ControlState::Normal); it != titleColors_.end()) {
        base = it->second;
    }
    // The platform's own look for states without a colour of their own.
    switch (state) {
        case ControlState::Highlighted: return isSystemLike(type_) ? base.withAlpha(base.alpha * 0.25) : base;
        case ControlState::Disabled:
            return isSystemLike(type_) ? Color::rgba(0.56, 0.56, 0.58, 1) : base.withAlpha(base.alpha * 0.5);
        case ControlState::Normal:
        case ControlState::Selected: break;
    }
    return base;
}

void Button::setImage(std::shared_ptr<Image> image, ControlState state) {
    images_[state] = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<Image> Button::imageForState(ControlState state) const {
    if (auto it = images_.find(state); it != images_.end() && it->second) {
        return it->second;
    }
    if (auto it = images_.find(ControlState::Normal); it != images_.end()) {
        return it->second;
    }
    return nullptr;
}

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state) {
    backgroundImages_[state] = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<Image> Button::backgroundImageForState(ControlState state) const {
    if (auto it = backgroundImages_.find(state); it != backgroundImages_.end() && it->second) {
        return it->second;
    }
    if (auto it = backgroundImages_.find(ControlState::Normal); it != backgroundImages_.end()) {
        return it->second;
    }
    return nullptr;
}

void Button::setTitleFont(const Font& font) {
    font_ = font;
    setNeedsDisplay();
}

Font Button::titleFont() const { return font_; }

void Button::setTintColor(const Color& color) {
    tint_ = color;
    setNeedsDisplay();
}

Color Button::tintColor() const { return tint_; }

ControlState Button::currentState() const {
    if (!isEnabled()) {
        return ControlState::Disabled;
    }
    if (isHighlighted()) {
        return ControlState::Highlighted;
    }
    if (isSelected()) {
        return ControlState::Selected;
    }
    return ControlState::Normal;
}

std::string Button::currentTitle() const { return titleForState(currentState()); }

void Button::tap() {
    if (!isEnabled() || !isUserInteractionEnabled()) {
        return;
    }
    const auto keep = sharedAs<Button>();
    sendActionsForControlEvents(ControlEvent::TouchDown);
    sendActionsForControlEvents(ControlEvent::TouchUpInside);
}

}  // namespace uikit
