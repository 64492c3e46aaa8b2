#include "decoders/resistor_body_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "decoders/component_shading.h"
#include "platform/graphics/context.h"

namespace decoders {

namespace {

using namespace shading;

// Rows of this height are filled one by one, each in the shade of its middle.
constexpr double kRow = 0.5;

graphics::Color shadeAt(std::span<const ShadeStop> stops, double t) {
    t = std::clamp(t, 0.0, 1.0);
    std::size_t i = 1;
    while (i + 1 < stops.size() && stops[i].position < t) ++i;
    const ShadeStop& a = stops[i - 1];
    const ShadeStop& b = stops[i];
    const double span = b.position - a.position;
    const double k = span > 0 ? std::clamp((t - a.position) / span, 0.0, 1.0) : 0.0;
    auto mix = [k](int x, int y) { return (x + (y - x) * k) / 255.0; };
    return graphics::Color::rgba(mix(a.colour.red, b.colour.red), mix(a.colour.green, b.colour.green),
                                 mix(a.colour.blue, b.colour.blue));
}

// Fills a shape row by row: `extent` gives the left and right end of the row at a height
// (right below left: no row there). Each row overlaps the next by half a row, so that at any
// screen scale the rows leave no light line between them.
template <class Extent>
void fillRows(graphics::Context& context, std::span<const ShadeStop> stops, double top, double height, Extent extent) {
    for (double y = top; y < top + height; y += kRow) {
        const double rowHeight = std::min(kRow * 1.5, top + height - y);
        const double middle = y + std::min(kRow, top + height - y) / 2;
        const auto [left, right] = extent(middle);
        if (right <= left) continue;
        context.setFillColor(shadeAt(stops, (middle - top) / height));
        context.fillRect({left, y, right - left, rowHeight});
    }
}

// The ends of a row of a rounded rectangle at height y.
std::pair<double, double> roundedRow(double x0, double x1, double height, double radius, double y) {
    const double fromEdge = std::min(y, height - y);
    double inset = 0;
    if (fromEdge < radius) {
        const double d = radius - fromEdge;
        inset = radius - std::sqrt(std::max(0.0, radius * radius - d * d));
    }
    return {x0 + inset, x1 - inset};
}

}  // namespace

ResistorBodyView::ResistorBodyView(const uikit::Rect& frame, double scale) : View(frame), scale_(scale) {
    setBackgroundColor(graphics::Color::clear());
    setUserInteractionEnabled(false);
}

double ResistorBodyView::bodyTop() const { return (kResistor_cap_height - kResistor_body_height) / 2 * scale_; }
double ResistorBodyView::middleWidth() const { return kResistor_mid_width * scale_; }
double ResistorBodyView::edgeWidth() const { return kResistor_edge_width * scale_; }
double ResistorBodyView::bodyHeight() const { return kResistor_body_height * scale_; }
double ResistorBodyView::capHeight() const { return kResistor_cap_height * scale_; }

double ResistorBodyView::widthFor(int middles, double gap, double scale) {
    return (2 * kResistor_edge_width + middles * kResistor_mid_width) * scale + gap;
}

void ResistorBodyView::drawRect(graphics::Context& context, const uikit::Rect&) {
    const double s = scale_;
    const double width = bounds().width;
    const double capHeight = kResistor_cap_height * s;

    const double leadTop = (kResistor_cap_height - kResistor_lead_thickness) / 2 * s;
    const double leadLength = kResistor_lead_length * s;
    fillRows(context, kLead, leadTop, kResistor_lead_thickness * s, [&](double) { return std::pair{0.0, leadLength}; });
    fillRows(context, kLead, leadTop, kResistor_lead_thickness * s, [&](double) {
        return std::pair{width - leadLength, width};
    });

    const double bodyStart = kResistor_body_start * s;
    fillRows(context, kResistorBody, bodyTop(), bodyHeight(), [&](double) {
        return std::pair{bodyStart, width - bodyStart};
    });

    const double capLeft = kResistor_cap_left * s;
    const double capRight = kResistor_cap_right * s;
    const double radius = kResistor_cap_radius * s;
    fillRows(context, kResistorBody, 0, capHeight,
             [&](double y) { return roundedRow(capLeft, capRight, capHeight, radius, y); });
    fillRows(context, kResistorBody, 0, capHeight,
             [&](double y) { return roundedRow(width - capRight, width - capLeft, capHeight, radius, y); });
}

}  // namespace decoders
