#include "platform/uikit/scroll_view.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "platform/uikit/detail/native_view.h"

namespace uikit {

namespace {

// The scroll view's own widget: the wheel and a drag move the content.
class ScrollWidget : public detail::ViewWidget {
public:
    ScrollView* scroll = nullptr;

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!scroll) return event->ignore();
        double dy = event->pixelDelta().y();
        if (dy == 0) dy = event->angleDelta().y() / 120.0 * 44;
        scroll->scrollByUser(-dy);
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override {
        lastY_ = event->globalPosition().y();
        event->setAccepted(event->button() == Qt::LeftButton);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!scroll || !(event->buttons() & Qt::LeftButton)) return;
        const double y = event->globalPosition().y();
        scroll->scrollByUser(-(y - lastY_));
        lastY_ = y;
    }

private:
    double lastY_ = 0;
};

}  // namespace

ScrollView::ScrollView() : ScrollView(Rect{0, 0, 320, 480}) {}

ScrollView::ScrollView(const Rect& frame)
    : View(std::make_unique<detail::NativeView>(new ScrollWidget), frame), content_(std::make_shared<View>()) {
    static_cast<ScrollWidget*>(native().widget())->scroll = this;
    setClipsToBounds(true);
    View::addSubview(content_);
    contentSize_ = {frame.width, frame.height};
    applyOffset();
}

ScrollView::~ScrollView() {
    if (auto* w = static_cast<ScrollWidget*>(native().widget())) w->scroll = nullptr;
}

void ScrollView::setContentSize(const Size& size) {
    contentSize_ = {std::max(0.0, size.width), std::max(0.0, size.height)};
    setContentOffset(offset_);
}

Size ScrollView::contentSize() const { return contentSize_; }

void ScrollView::setContentOffset(const Point& offset) {
    const Rect b = bounds();
    offset_ = {std::clamp(offset.x, 0.0, std::max(0.0, contentSize_.width - b.width)),
               std::clamp(offset.y, 0.0, std::max(0.0, contentSize_.height - b.height))};
    applyOffset();
}

Point ScrollView::contentOffset() const { return offset_; }

void ScrollView::scrollByUser(double dy) { setContentOffset({offset_.x, offset_.y + dy}); }

void ScrollView::setFrame(const Rect& frame) {
    View::setFrame(frame);
    setContentOffset(offset_);
}

void ScrollView::addSubview(const std::shared_ptr<View>& view) { content_->addSubview(view); }

const std::vector<std::shared_ptr<View>>& ScrollView::contentSubviews() const { return content_->subviews(); }

void ScrollView::applyOffset() {
    const Rect b = bounds();
    content_->setFrame(
        {-offset_.x, -offset_.y, std::max(contentSize_.width, b.width), std::max(contentSize_.height, b.height)});
}

}  // namespace uikit
