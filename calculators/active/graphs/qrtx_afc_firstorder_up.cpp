#include "calculators/active/graphs/qrtx_afc_firstorder_up.h"

#include "platform/uikit/device.h"

QRTXAFC_firstorder_up::QRTXAFC_firstorder_up() : QRTXAFC_firstorder_up(uikit::Rect{}) {}

QRTXAFC_firstorder_up::QRTXAFC_firstorder_up(const uikit::Rect& frame) : uikit::View(frame) {
    state_.scale = uikit::Screen::mainScreen().scale();
}

double QRTXAFC_firstorder_up::roundCoord(double v) const { return graphs::roundToPixels(v, state_.scale); }

void QRTXAFC_firstorder_up::drawRect(graphics::Context& context, const uikit::Rect& rect) {
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    const uint8_t n = state_.N;
    graphs::drawResponseGraph(
        context, rect, graphs::kHighPassGain, state_,
        {[&](double gain) { return delegate->calcFxK(gain, n); }, [&](double f) { return delegate->calcKfx(f, n); }});
}
