#include "semiconductors/qrtx_bipolar.h"

#include "semiconductors/loading_overlay.h"
#include "semiconductors/qrtx_bipolar_details.h"

QRTXBipolar::QRTXBipolar() : PartListScreen(semiconductors::Family::Bipolar, Loading::OnEveryAppearanceUntilRead) {}

std::shared_ptr<uikit::ViewController> QRTXBipolar::makeDetails(const std::string& name,
                                                                foundation::Value::Array params) {
    return makeDetailsScreen<QRTXBipolarDetails>("QRTXBipolarDetails", name, std::move(params));
}

void QRTXBipolar::viewDidLoad() {
    PartListScreen::viewDidLoad();
    stopView = semiconductors::makeLoadingOverlay(view()->bounds());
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
