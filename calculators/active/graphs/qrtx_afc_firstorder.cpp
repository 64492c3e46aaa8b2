#include "calculators/active/graphs/qrtx_afc_firstorder.h"

#include "platform/uikit/device.h"

QRTXAFC_firstorder::QRTXAFC_firstorder() : QRTXAFC_firstorder(uikit::Rect{}) {}

QRTXAFC_firstorder::QRTXAFC_firstorder(const uikit::Rect& frame) : uikit::View(frame) {
    state_.scale = uikit::Screen::mainScreen().scale();
}

double QRTXAFC_firstorder::roundCoord(double v) const { return graphs::roundToPixels(v, state_.scale); }

void QRTXAFC_firstorder::drawRect(graphics::Context& context, const uikit::Rect& rect) {
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    const uint8_t n = state_.N;
    graphs::drawResponseGraph(
        context, rect, graphs::kLowPassGain, state_,
        {[&](double gain) { return delegate->calcFxK(gain, n); }, [&](double f) { return delegate->calcKfx(f, n); }});
}
