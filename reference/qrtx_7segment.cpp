#include "reference/qrtx_7segment.h"

#include "platform/uikit/view.h"

QRTX7Segment::QRTX7Segment() {
    registerAction("buttonClick:", [this](uikit::Responder* sender) { buttonClick(sender); });
}

void QRTX7Segment::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    a = b = c = d = e = f = g = h = false;
}

void QRTX7Segment::buttonClick(uikit::Responder* sender) {
    const auto* view = dynamic_cast<uikit::View*>(sender);
    if (!view) return;
    struct Segment {
        uikit::Outlet<uikit::ImageView>& picture;
        bool& lit;
    };
    const std::array<Segment, 8> segments{
        {{imageA, a}, {imageB, b}, {imageC, c}, {imageD, d}, {imageE, e}, {imageF, f}, {imageG, g}, {imageH, h}}};
    const int64_t tag = view->tag();
    if (tag < 0 || tag >= static_cast<int64_t>(segments.size())) return;
    const Segment& segment = segments[static_cast<std::size_t>(tag)];
    if (segment.picture) segment.picture->setHidden(segment.lit);
    segment.lit = !segment.lit;
}
