#pragma once

#include "platform/uikit/view.h"

namespace decoders {

// The plain parts of a resistor: both leads, both end caps and the body between them. The band
// pictures lie on top of it (the middle sections on the body, an edge section on the left cap),
// so that wherever a screen shows no band picture the part still looks whole.
class ResistorBodyView : public uikit::View {
public:
    // `scale` is 1 on a phone and 1.8 on a pad, as the band pictures are drawn.
    ResistorBodyView(const uikit::Rect& frame, double scale);

    void drawRect(graphics::Context& context, const uikit::Rect& rect) override;

    // Where the pictures go, in the view's coordinates: the top of the body (the middle sections'
    // top), the width of a middle section, the width of an end section (the middle sections
    // start after it) and the heights of the body and of the caps.
    double bodyTop() const;
    double middleWidth() const;
    double edgeWidth() const;
    double bodyHeight() const;
    double capHeight() const;

    // The width of a resistor with `middles` middle sections and `gap` points of bare body
    // between its two end sections.
    static double widthFor(int middles, double gap, double scale);

private:
    double scale_;
};

}  // namespace decoders
