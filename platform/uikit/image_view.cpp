#include "platform/uikit/image_view.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/uikit/detail/image_data.h"
#include "platform/uikit/detail/native_view.h"

namespace uikit {

namespace detail {

// Where a picture of `size` points goes in `bounds` for a content mode.
QRectF placeImage(const QSizeF& size, const QRectF& bounds, ContentMode mode) {
    if (size.isEmpty()) {
        return {};
    }
    switch (mode) {
        case ContentMode::ScaleToFill: return bounds;
        case ContentMode::ScaleAspectFit:
        case ContentMode::ScaleAspectFill: {
            const double kx = bounds.width() / size.width();
            const double ky = bounds.height() / size.height();
            const double k = mode == ContentMode::ScaleAspectFit ? std::min(kx, ky) : std::max(kx, ky);
            const QSizeF s = size * k;
            return {bounds.center().x() - s.width() / 2, bounds.center().y() - s.height() / 2, s.width(), s.height()};
        }
        case ContentMode::Center:
            return {bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
                    size.height()};
        case ContentMode::TopLeft: return {bounds.topLeft(), size};
    }
    return bounds;
}

}  // namespace detail

namespace {

class ImageWidget : public detail::ViewWidget {
public:
    std::shared_ptr<Image> shown;  // the picture on screen (a frame of the animation, or the image)

protected:
    void paintContent(QPainter& painter) override {
        auto* view = native() ? dynamic_cast<ImageView*>(native()->view()) : nullptr;
        if (view && shown && !detail::qImage(*shown).isNull()) {
            const graphics::Size s = shown->size();
            const QRectF target = detail::placeImage(QSizeF(s.width, s.height), QRectF(rect()), view->contentMode());
            painter.drawImage(target, detail::qImage(*shown));
        }
        ViewWidget::paintContent(painter);
    }
};

}  // namespace

struct ImageView::Animation {
    std::vector<std::shared_ptr<Image>> images;
    double duration = 0;
    int repeatCount = 0;
    QTimer* timer = nullptr;  // owned by the widget
    std::size_t frame = 0;
    int cycles = 0;
};

ImageView::ImageView() : ImageView(Rect{}) {}

ImageView::ImageView(const Rect& frame)
    : View(std::make_unique<detail::NativeView>(new ImageWidget), frame), animation_(std::make_unique<Animation>()) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(std::shared_ptr<Image> image)
    : ImageView(image ? Rect{0, 0, image->size().width, image->size().height} : Rect{}) {
    setImage(std::move(image));
}

ImageView::~ImageView() { stopAnimating(); }

void ImageView::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    if (!isAnimating()) {
        show(image_);
    }
}

std::shared_ptr<Image> ImageView::image() const { return image_; }

void ImageView::show(const std::shared_ptr<Image>& image) {
    if (auto* w = dynamic_cast<ImageWidget*>(native().widget())) {
        w->shown = image;
        w->update();
    }
}

void ImageView::setAnimationImages(std::vector<std::shared_ptr<Image>> images) {
    stopAnimating();
    animation_->images = std::move(images);
}

void ImageView::setAnimationDuration(double seconds) {
    animation_->duration = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

void ImageView::setAnimationRepeatCount(int count) { animation_->repeatCount = std::max(0, count); }

void ImageView::startAnimating() {
    Animation& a = *animation_;
    if (a.images.empty() || isAnimating()) {
        return;
    }
    if (!a.timer) {
        a.timer = new QTimer(native().widget());
        QObject::connect(a.timer, &QTimer::timeout, a.timer, [this] {
            Animation& an = *animation_;
            if (an.images.empty()) {
                stopAnimating();
                return;
            }
            an.frame = (an.frame + 1) % an.images.size();
            if (an.frame == 0 && an.repeatCount > 0 && ++an.cycles >= an.repeatCount) {
                stopAnimating();
                return;
            }
            show(an.images[an.frame]);
        });
    }
    // The platform's default: 1/30 s per frame.
    const double total = a.duration > 0 ? a.duration : static_cast<double>(a.images.size()) / 30.0;
    const double perFrame = total / static_cast<double>(a.images.size());
    a.frame = 0;
    a.cycles = 0;
    show(a.images.front());
    a.timer->start(std::max(1, detail::toPixels(perFrame * 1000)));
}

void ImageView::stopAnimating() {
    if (animation_ && animation_->timer && animation_->timer->isActive()) {
        animation_->timer->stop();
        show(image_);
    }
}

bool ImageView::isAnimating() const { return animation_ && animation_->timer && animation_->timer->isActive(); }

}  // namespace uikit
