#include "semiconductors/loading_overlay.h"

#include <cstdio>
#include <vector>

#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"

namespace semiconductors {

std::shared_ptr<uikit::View> makeLoadingOverlay(const uikit::Rect& bounds) {
    auto overlay = std::make_shared<uikit::View>(uikit::Rect{0, 0, bounds.width, bounds.height});
    overlay->setBackgroundColor(uikit::Color::black());
    overlay->setAlpha(0.8);
    const auto screen = uikit::Screen::mainScreen().bounds();
    auto spinner =
        std::make_shared<uikit::ImageView>(uikit::Rect{(screen.width - 50) / 2, (screen.height - 100) / 2, 50, 50});
    std::vector<std::shared_ptr<uikit::Image>> frames;
    for (int i = 0; i < 25; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "anim_icon%05d.png", i);
        frames.push_back(uikit::Image::imageNamed(name));
    }
    spinner->setAnimationImages(std::move(frames));
    spinner->setAnimationDuration(1);
    spinner->setAnimationRepeatCount(0);
    spinner->startAnimating();
    overlay->addSubview(spinner);
    return overlay;
}

}  // namespace semiconductors
