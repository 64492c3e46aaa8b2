#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "calculators/active/graphs/first_order_delegates.h"
#include "calculators/active/graphs/response_graph.h"
#include "platform/uikit/view.h"

// The gain of an RC high-pass cascade over frequency.
class QRTXAFC_firstorder_up : public uikit::View {
public:
    QRTXAFC_firstorder_up();
    explicit QRTXAFC_firstorder_up(const uikit::Rect& frame);

    // Held without ownership: the screen that shows the graph answers for it.
    void setDelegate(std::weak_ptr<AFCFirstOrderUpDelegate> delegate) { delegate_ = std::move(delegate); }
    std::weak_ptr<AFCFirstOrderUpDelegate> delegate() const { return delegate_; }
    void setN(uint8_t n) { state_.N = n; }
    uint8_t N() const { return state_.N; }
    void setFx(double fx) { state_.fx = fx; }
    double fx() const { return state_.fx; }
    void setKx(double kx) { state_.Kx = kx; }
    double Kx() const { return state_.Kx; }
    double scale() const { return state_.scale; }

    double roundCoord(double v) const;
    void drawRect(graphics::Context& context, const uikit::Rect& rect) override;

private:
    graphs::GraphState state_;
    std::weak_ptr<AFCFirstOrderUpDelegate> delegate_;
};
