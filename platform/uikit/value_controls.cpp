#include "platform/uikit/value_controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/uikit/detail/native_view.h"

namespace uikit {

namespace {

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

void drawThumb(QPainter& painter, const QRectF& r) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawEllipse(r.translated(0, 1.5));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.8));
    painter.drawEllipse(r);
    painter.restore();
}

template <class T>
T* ownerOf(const detail::ViewWidget& w) {
    return w.native() ? dynamic_cast<T*>(w.native()->view()) : nullptr;
}

class SwitchWidget : public detail::ViewWidget {
protected:
    void paintContent(QPainter& painter) override {
        if (auto* s = ownerOf<Switch>(*this)) {
            painter.save();
            if (!s->isEnabled()) {
                painter.setOpacity(0.5);
            }
            const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
            const double h = std::min(r.height(), 31.0 - 2);
            const QRectF track(r.left(), r.center().y() - h / 2, std::min(r.width(), 51.0 - 2), h);
            QPainterPath path;
            path.addRoundedRect(track, h / 2, h / 2);
            if (s->isOn()) {
                painter.fillPath(path, detail::toQColor(s->onTintColor()));
            } else {
                painter.fillPath(path, Qt::white);
                painter.setPen(QPen(QColor(0xe5, 0xe5, 0xea), 1.5));
                painter.drawPath(path);
            }
            const double d = h - 3;
            const double x = s->isOn() ? track.right() - 1.5 - d : track.left() + 1.5;
            drawThumb(painter, QRectF(x, track.top() + 1.5, d, d));
            painter.restore();
        }
        ViewWidget::paintContent(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Switch>(*this);
        event->setAccepted(s && s->isEnabled() && event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Switch>(*this);
        if (s && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            s->toggle();
        }
    }
};

class SliderWidget : public detail::ViewWidget {
    static constexpr double kThumb = 28;

    double valueAt(const Slider& s, double x) const {
        const double span = std::max(1.0, width() - kThumb);
        const double t = std::clamp((x - kThumb / 2) / span, 0.0, 1.0);
        return s.minimumValue() + t * (s.maximumValue() - s.minimumValue());
    }

protected:
    void paintContent(QPainter& painter) override {
        if (auto* s = ownerOf<Slider>(*this)) {
            painter.save();
            if (!s->isEnabled()) {
                painter.setOpacity(0.5);
            }
            const double range = s->maximumValue() - s->minimumValue();
            const double t = range > 0 ? (s->value() - s->minimumValue()) / range : 0;
            const double span = std::max(0.0, width() - kThumb);
            const double cx = kThumb / 2 + t * span;
            const double cy = height() / 2.0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xb7, 0xb7, 0xb7));
            painter.drawRoundedRect(QRectF(kThumb / 2 - 1, cy - 1, span + 2, 2), 1, 1);
            painter.setBrush(detail::toQColor(s->minimumTrackTintColor()));
            painter.drawRoundedRect(QRectF(kThumb / 2 - 1, cy - 1, cx - kThumb / 2 + 1, 2), 1, 1);
            const double d = std::min(kThumb, height() - 2.0);
            drawThumb(painter, QRectF(cx - d / 2, cy - d / 2, d, d));
            painter.restore();
        }
        ViewWidget::paintContent(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Slider>(*this);
        if (!s || !s->isEnabled() || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        dragging_ = true;
        s->setHighlighted(true);
        s->sendActionsForControlEvents(ControlEvent::TouchDown);
        drag(*s, event->position().x());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (auto* s = ownerOf<Slider>(*this); s && dragging_) {
            drag(*s, event->position().x());
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Slider>(*this);
        if (!s || !dragging_) {
            return;
        }
        dragging_ = false;
        s->setHighlighted(false);
        const double v = valueAt(*s, event->position().x());
        if (!s->isContinuous() || v != s->value()) {
            s->slideTo(v);  // a non-continuous slider reports once, when let go
        }
        s->sendActionsForControlEvents(ControlEvent::TouchUpInside);
    }

private:
    void drag(Slider& s, double x) {
        const double v = valueAt(s, x);
        if (s.isContinuous()) {
            if (v != s.value()) {
                s.slideTo(v);
            }
        } else {
            s.setValue(v);
        }
    }
    bool dragging_ = false;
};

class StepperWidget : public detail::ViewWidget {
protected:
    void paintContent(QPainter& painter) override {
        if (auto* s = ownerOf<Stepper>(*this)) {
            painter.save();
            if (!s->isEnabled()) {
                painter.setOpacity(0.4);
            }
            const QColor tint = detail::toQColor(Color::tint());
            const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            QPainterPath outline;
            outline.addRoundedRect(r, 4, 4);
            const double mid = std::round(r.center().x()) + 0.5;
            if (pressed_ != 0) {
                QColor light = tint;
                light.setAlphaF(0.18f);
                painter.save();
                painter.setClipPath(outline);
                painter.fillRect(pressed_ < 0 ? QRectF(r.left(), r.top(), mid - r.left(), r.height())
                                              : QRectF(mid, r.top(), r.right() - mid, r.height()),
                                 light);
                painter.restore();
            }
            painter.setPen(QPen(tint, 1));
            painter.drawPath(outline);
            painter.drawLine(QPointF(mid, r.top()), QPointF(mid, r.bottom()));
            const double arm = std::min(7.0, r.height() / 4);
            auto glyphPen = [&](bool enabled) {
                QColor c = tint;
                if (!enabled) {
                    c.setAlphaF(0.3f);
                }
                painter.setPen(QPen(c, 1.5));
            };
            const QPointF left((r.left() + mid) / 2, r.center().y());
            const QPointF right((mid + r.right()) / 2, r.center().y());
            glyphPen(s->value() > s->minimumValue());
            painter.drawLine(left - QPointF(arm, 0), left + QPointF(arm, 0));
            glyphPen(s->value() < s->maximumValue());
            painter.drawLine(right - QPointF(arm, 0), right + QPointF(arm, 0));
            painter.drawLine(right - QPointF(0, arm), right + QPointF(0, arm));
            painter.restore();
        }
        ViewWidget::paintContent(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Stepper>(*this);
        if (!s || !s->isEnabled() || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        pressed_ = event->position().x() < width() / 2.0 ? -1 : 1;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        auto* s = ownerOf<Stepper>(*this);
        const int side = pressed_;
        pressed_ = 0;
        update();
        if (!s || side == 0 || !rect().contains(event->position().toPoint())) {
            return;
        }
        if (side < 0) {
            s->decrement();
        } else {
            s->increment();
        }
    }

private:
    int pressed_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

Switch::Switch() : Switch(Rect{0, 0, 51, 31}) {}

Switch::Switch(const Rect& frame) : Control(std::make_unique<detail::NativeView>(new SwitchWidget), frame) {}

void Switch::setOn(bool on, bool /*animated*/) {
    on_ = on;
    setNeedsDisplay();
}

bool Switch::isOn() const { return on_; }

void Switch::toggle() {
    if (!isEnabled() || !isUserInteractionEnabled()) {
        return;
    }
    on_ = !on_;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void Switch::setOnTintColor(const Color& color) {
    onTint_ = color;
    setNeedsDisplay();
}

Color Switch::onTintColor() const { return onTint_; }

// ---------------------------------------------------------------------------------------------

RangedControl::RangedControl(std::unique_ptr<detail::NativeView> native, const Rect& frame, double maximum)
    : Control(std::move(native), frame), maximum_(maximum), defaultMaximum_(maximum) {}

void RangedControl::storeValue(double value) {
    value_ = std::clamp(finiteOr(value, minimum_), minimum_, maximum_);
    setNeedsDisplay();
}

double RangedControl::value() const { return value_; }

void RangedControl::setMinimumValue(double value) {
    minimum_ = finiteOr(value, 0);
    maximum_ = std::max(maximum_, minimum_);
    storeValue(value_);
}

double RangedControl::minimumValue() const { return minimum_; }

void RangedControl::setMaximumValue(double value) {
    maximum_ = finiteOr(value, defaultMaximum_);
    minimum_ = std::min(minimum_, maximum_);
    storeValue(value_);
}

double RangedControl::maximumValue() const { return maximum_; }

// ---------------------------------------------------------------------------------------------

Slider::Slider() : Slider(Rect{0, 0, 118, 31}) {}

Slider::Slider(const Rect& frame) : RangedControl(std::make_unique<detail::NativeView>(new SliderWidget), frame, 1) {}

void Slider::setValue(double value, bool /*animated*/) { storeValue(value); }

void Slider::setContinuous(bool continuous) { continuous_ = continuous; }

bool Slider::isContinuous() const { return continuous_; }

void Slider::slideTo(double value) {
    if (!isEnabled() || !isUserInteractionEnabled()) {
        return;
    }
    setValue(value);
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void Slider::setMinimumTrackTintColor(const Color& color) {
    minimumTrack_ = color;
    setNeedsDisplay();
}

Color Slider::minimumTrackTintColor() const { return minimumTrack_; }

// ---------------------------------------------------------------------------------------------

Stepper::Stepper() : Stepper(Rect{0, 0, 94, 29}) {}

Stepper::Stepper(const Rect& frame)
    : RangedControl(std::make_unique<detail::NativeView>(new StepperWidget), frame, 100) {}

void Stepper::setValue(double value) { storeValue(value); }

void Stepper::setStepValue(double step) {
    if (std::isfinite(step) && step > 0) {
        step_ = step;
    }
}

double Stepper::stepValue() const { return step_; }

void Stepper::setWraps(bool wraps) { wraps_ = wraps; }

void Stepper::increment() {
    if (!isEnabled() || !isUserInteractionEnabled()) {
        return;
    }
    double next = value() + step_;
    if (next > maximumValue()) {
        next = wraps_ ? minimumValue() : maximumValue();
    }
    if (next != value()) {
        storeValue(next);
        sendActionsForControlEvents(ControlEvent::ValueChanged);
    }
}

void Stepper::decrement() {
    if (!isEnabled() || !isUserInteractionEnabled()) {
        return;
    }
    double next = value() - step_;
    if (next < minimumValue()) {
        next = wraps_ ? maximumValue() : minimumValue();
    }
    if (next != value()) {
        storeValue(next);
        sendActionsForControlEvents(ControlEvent::ValueChanged);
    }
}

}  // namespace uikit
