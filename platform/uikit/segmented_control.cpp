#include "platform/uikit/segmented_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/detail/text_paint.h"

namespace uikit {

namespace {

// Inset of a title within its segment, on each side.
constexpr double kTitleInset = 4;
const QColor kDisabledGrey(0x8e, 0x8e, 0x93);

}  // namespace

namespace {

// The size a control's own titles fit at in segments of that width: its font's, or smaller.
QFont ownFittedFont(const SegmentedControl& control, double segmentWidth) {
    detail::TextStyle style;
    style.font = detail::toQFont(control.font());
    style.shrinkToFit = true;
    // One size for every segment: the size the widest title needs, so "MHz" is drawn as large as
    // "kHz" beside it.
    QFont common = style.font;
    for (std::size_t i = 0; i < control.numberOfSegments(); ++i) {
        const QFont fitted = detail::fittedFont(QString::fromStdString(control.titleForSegmentAtIndex(i)), style,
                                                segmentWidth - 2 * kTitleInset);
        if (fitted.pixelSize() < common.pixelSize()) common = fitted;
    }
    return common;
}

// The segments share the bounds inset by half a point each side, as they are drawn.
double segmentWidthOf(const SegmentedControl& control) {
    return (control.bounds().width - 1) / static_cast<double>(control.numberOfSegments());
}

const View& screenOf(const View& view) {
    const View* top = &view;
    while (top->superview()) top = top->superview();
    return *top;
}

// The smallest size the shown controls under `view` fit their titles at, other than `self`.
void shrinkToOthers(const View& view, const SegmentedControl& self, int& pixelSize) {
    for (const auto& child : view.subviews()) {
        if (child->isHidden()) continue;
        const auto* other = dynamic_cast<const SegmentedControl*>(child.get());
        if (other && other != &self && other->numberOfSegments() > 0 && other->bounds().width > 1) {
            pixelSize = std::min(pixelSize, ownFittedFont(*other, segmentWidthOf(*other)).pixelSize());
        }
        shrinkToOthers(*child, self, pixelSize);
    }
}

void redrawControlsUnder(const View& view) {
    for (const auto& child : view.subviews()) {
        if (auto* control = dynamic_cast<SegmentedControl*>(child.get())) control->setNeedsDisplay();
        redrawControlsUnder(*child);
    }
}

// The control and every other on its screen draw again, as a change of one control's titles can
// change the size all of them share.
void redrawWithScreen(SegmentedControl& control) {
    control.setNeedsDisplay();
    redrawControlsUnder(screenOf(control));
}

}  // namespace

namespace detail {

TextStyle segmentTitleStyle(const SegmentedControl& control, double segmentWidth) {
    TextStyle style;
    style.alignment = TextAlignment::Center;
    style.font = ownFittedFont(control, segmentWidth);
    // One size for every control on the screen too: the size the tightest of them needs, so two
    // selectors one above the other do not differ.
    int pixelSize = style.font.pixelSize();
    shrinkToOthers(screenOf(control), control, pixelSize);
    if (pixelSize < style.font.pixelSize()) style.font.setPixelSize(pixelSize);
    return style;
}

}  // namespace detail

namespace {

class SegmentWidget : public detail::ViewWidget {
    SegmentedControl* control() const { return native() ? dynamic_cast<SegmentedControl*>(native()->view()) : nullptr; }

protected:
    void paintContent(QPainter& painter) override {
        SegmentedControl* c = control();
        const QRectF content = native() ? native()->contentRect() : QRectF(rect());
        if (!c || c->numberOfSegments() == 0 || content.width() < 2 || content.height() < 2) {
            return;
        }
        painter.save();
        // A disabled control is drawn in a solid grey rather than a faded tint, so the title of
        // its selected segment stays readable, white on grey.
        const QColor tint = c->isEnabled() ? detail::toQColor(c->tintColor()) : kDisabledGrey;
        const QRectF r = content.adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(r, 4, 4);
        const auto n = static_cast<double>(c->numberOfSegments());
        const double w = r.width() / n;
        detail::TextStyle style = detail::segmentTitleStyle(*c, w);
        painter.setClipPath(outline);
        for (std::size_t i = 0; i < c->numberOfSegments(); ++i) {
            const QRectF seg(r.left() + w * static_cast<double>(i), r.top(), w, r.height());
            const bool selected = !c->isMomentary() && c->selectedSegmentIndex() == static_cast<int64_t>(i);
            const bool pressed = c->pressedSegment() == static_cast<int64_t>(i);
            const bool enabled = c->isEnabledForSegmentAtIndex(i);
            if (selected) {
                painter.fillRect(seg, tint);
            } else if (pressed) {
                QColor light = tint;
                light.setAlphaF(0.18f);
                painter.fillRect(seg, light);
            }
            QColor text = selected ? QColor(Qt::white) : tint;
            if (!enabled) {
                text.setAlphaF(0.35f);
            }
            style.color = text;
            detail::drawText(painter, seg.adjusted(kTitleInset, 0, -kTitleInset, 0),
                             QString::fromStdString(c->titleForSegmentAtIndex(i)), style);
        }
        painter.setClipping(false);
        painter.setPen(QPen(tint, 1));
        for (std::size_t i = 1; i < c->numberOfSegments(); ++i) {
            const double x = std::round(r.left() + w * static_cast<double>(i)) + 0.5;
            painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        painter.restore();
        ViewWidget::paintContent(painter);
    }

    void mousePressEvent(QMouseEvent* event) override {
        SegmentedControl* c = control();
        if (!c || event->button() != Qt::LeftButton || !c->isEnabled()) {
            event->ignore();
            return;
        }
        const int64_t s = c->segmentAtPoint(native()->contentPoint(event->position()));
        if (s != SegmentedControl::NoSegment && c->isEnabledForSegmentAtIndex(static_cast<std::size_t>(s))) {
            c->setPressedSegment(s);
            c->sendActionsForControlEvents(ControlEvent::TouchDown);
        }
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        SegmentedControl* c = control();
        if (c && c->pressedSegment() != SegmentedControl::NoSegment) {
            // Moving off the segment cancels the press; moving back resumes it.
            down_ = down_ == SegmentedControl::NoSegment ? c->pressedSegment() : down_;
            const int64_t s = c->segmentAtPoint(native()->contentPoint(event->position()));
            c->setPressedSegment(s == down_ ? down_ : SegmentedControl::NoSegment);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        SegmentedControl* c = control();
        if (!c) {
            return;
        }
        const int64_t s = c->segmentAtPoint(native()->contentPoint(event->position()));
        const int64_t pressed = c->pressedSegment();
        c->setPressedSegment(SegmentedControl::NoSegment);
        down_ = SegmentedControl::NoSegment;
        if (pressed != SegmentedControl::NoSegment && s == pressed) {
            c->tapSegment(static_cast<std::size_t>(s));
        }
    }

private:
    int64_t down_ = SegmentedControl::NoSegment;
};

}  // namespace

SegmentedControl::SegmentedControl() : SegmentedControl(Rect{}, {}) {}

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles)
    : SegmentedControl(Rect{0, 0, 0, 29}, titles) {
    // Sized to its titles, as the platform sizes a control made from items.
    double width = 0;
    const QFont font = detail::toQFont(font_);
    detail::TextStyle style;
    style.font = font;
    for (const auto& t : titles_) {
        width = std::max(width, detail::measureText(QString::fromStdString(t), style, 0).width() + 20);
    }
    setFrame({0, 0, width * static_cast<double>(titles_.size()), 29});
}

SegmentedControl::SegmentedControl(const Rect& frame, const std::vector<std::string>& titles)
    : Control(std::make_unique<detail::NativeView>(new SegmentWidget), frame),
      titles_(titles),
      segmentEnabled_(titles.size(), true) {}

std::size_t SegmentedControl::numberOfSegments() const { return titles_.size(); }

void SegmentedControl::insertSegmentWithTitle(const std::string& title, std::size_t index, bool /*animated*/) {
    index = std::min(index, titles_.size());
    titles_.insert(titles_.begin() + static_cast<std::ptrdiff_t>(index), title);
    segmentEnabled_.insert(segmentEnabled_.begin() + static_cast<std::ptrdiff_t>(index), true);
    // The selected segment stays selected: its index moves with it.
    if (selected_ != NoSegment && static_cast<std::size_t>(selected_) >= index) {
        ++selected_;
    }
    pressed_ = NoSegment;
    redrawWithScreen(*this);
}

void SegmentedControl::removeSegmentAtIndex(std::size_t index, bool /*animated*/) {
    if (index >= titles_.size()) {
        return;
    }
    titles_.erase(titles_.begin() + static_cast<std::ptrdiff_t>(index));
    segmentEnabled_.erase(segmentEnabled_.begin() + static_cast<std::ptrdiff_t>(index));
    if (selected_ != NoSegment) {
        if (static_cast<std::size_t>(selected_) == index) {
            selected_ = NoSegment;
        } else if (static_cast<std::size_t>(selected_) > index) {
            --selected_;
        }
    }
    pressed_ = NoSegment;
    redrawWithScreen(*this);
}

void SegmentedControl::removeAllSegments() {
    titles_.clear();
    segmentEnabled_.clear();
    selected_ = NoSegment;
    pressed_ = NoSegment;
    redrawWithScreen(*this);
}

void SegmentedControl::setTitle(const std::string& title, std::size_t segment) {
    if (segment < titles_.size()) {
        titles_[segment] = title;
        redrawWithScreen(*this);
    }
}

std::string SegmentedControl::titleForSegmentAtIndex(std::size_t segment) const {
    return segment < titles_.size() ? titles_[segment] : std::string();
}

void SegmentedControl::setEnabled(bool enabled, std::size_t segment) {
    if (segment < segmentEnabled_.size()) {
        segmentEnabled_[segment] = enabled;
        setNeedsDisplay();
    }
}

bool SegmentedControl::isEnabledForSegmentAtIndex(std::size_t segment) const {
    return segment < segmentEnabled_.size() && segmentEnabled_[segment];
}

void SegmentedControl::setSelectedSegmentIndex(int64_t index) {
    selected_ = index >= 0 && static_cast<std::size_t>(index) < titles_.size() ? index : NoSegment;
    setNeedsDisplay();
}

int64_t SegmentedControl::selectedSegmentIndex() const { return selected_; }

void SegmentedControl::tapSegment(std::size_t index) {
    if (!isEnabled() || !isUserInteractionEnabled() || !isEnabledForSegmentAtIndex(index)) {
        return;
    }
    // A tap on the segment already selected changes nothing and sends nothing, as on the
    // platform; a momentary control sends every tap.
    if (!momentary_ && selected_ == static_cast<int64_t>(index)) {
        return;
    }
    selected_ = static_cast<int64_t>(index);
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void SegmentedControl::setTintColor(const Color& color) {
    tint_ = color;
    setNeedsDisplay();
}

Color SegmentedControl::tintColor() const { return tint_; }

void SegmentedControl::setMomentary(bool momentary) {
    momentary_ = momentary;
    setNeedsDisplay();
}

bool SegmentedControl::isMomentary() const { return momentary_; }

void SegmentedControl::setFont(const Font& font) {
    font_ = font;
    redrawWithScreen(*this);
}

Font SegmentedControl::font() const { return font_; }

int64_t SegmentedControl::segmentAtPoint(const Point& point) const {
    const Rect b = bounds();
    if (titles_.empty() || !std::isfinite(b.width) || !std::isfinite(point.x) || b.width <= 0 || point.x < 0 ||
        point.y < 0 || point.x >= b.width || point.y >= b.height) {
        return NoSegment;
    }
    const double w = b.width / static_cast<double>(titles_.size());
    const auto i = static_cast<int64_t>(std::floor(point.x / w));
    return std::clamp<int64_t>(i, 0, static_cast<int64_t>(titles_.size()) - 1);
}

int64_t SegmentedControl::pressedSegment() const { return pressed_; }

void SegmentedControl::setPressedSegment(int64_t segment) {
    if (pressed_ != segment) {
        pressed_ = segment;
        setNeedsDisplay();
    }
}

}  // namespace uikit
