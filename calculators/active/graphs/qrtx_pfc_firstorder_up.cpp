#include "calculators/active/graphs/qrtx_pfc_firstorder_up.h"

#include "platform/uikit/device.h"

QRTXPFC_firstorder_up::QRTXPFC_firstorder_up() : QRTXPFC_firstorder_up(uikit::Rect{}) {}

QRTXPFC_firstorder_up::QRTXPFC_firstorder_up(const uikit::Rect& frame) : uikit::View(frame) {
    state_.scale = uikit::Screen::mainScreen().scale();
}

double QRTXPFC_firstorder_up::roundCoord(double v) const { return graphs::roundToPixels(v, state_.scale); }

void QRTXPFC_firstorder_up::drawRect(graphics::Context& context, const uikit::Rect& rect) {
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    const uint8_t n = state_.N;
    graphs::drawResponseGraph(
        context, rect, graphs::kHighPassPhase, state_,
        {[&](double gain) { return delegate->calcFxK(gain, n); }, [&](double f) { return delegate->calcFifx(f, n); }});
}
