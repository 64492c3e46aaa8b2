#include "semiconductors/qrtx_bipolar.h"

#include <cstdio>
#include <vector>

#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"
#include "semiconductors/qrtx_bipolar_details.h"

QRTXBipolar::QRTXBipolar() : PartListScreen(semiconductors::Family::Bipolar, Loading::OnEveryAppearanceUntilRead) {}

std::shared_ptr<uikit::ViewController> QRTXBipolar::makeDetails(const std::string& name,
                                                                foundation::Value::Array params) {
    return makeDetailsScreen<QRTXBipolarDetails>("QRTXBipolarDetails", name, std::move(params));
}

void QRTXBipolar::viewDidLoad() {
    PartListScreen::viewDidLoad();
    stopView = std::make_shared<uikit::View>(view()->bounds());
    stopView->setBackgroundColor(uikit::Color::black());
    stopView->setAlpha(0.8);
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
    stopView->addSubview(spinner);
    view()->addSubview(stopView);
}

void QRTXBipolar::viewDidAppear(bool animated) {
    PartListScreen::viewDidAppear(animated);
    const auto overlay = stopView;
    const std::weak_ptr<QRTXBipolar> self = sharedAs<QRTXBipolar>();
    uikit::View::animate(
        0.25, uikit::AnimationCurve::Linear,
        [overlay] {
            if (overlay) overlay->setAlpha(0);
        },
        [self](bool) {
            if (auto screen = self.lock()) screen->removeStopView();
        });
}

void QRTXBipolar::removeStopView() {
    if (!stopView) return;
    stopView->removeFromSuperview();
    stopView.reset();
}
