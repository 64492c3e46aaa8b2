#pragma once

// Draws a view as one frame would, without Qt in the caller's includes: for benchmarks and for
// tests that check a paint is not held up.

#include "platform/uikit/view.h"

namespace uikit::testing {

// Lays the view out and paints it and its subviews into an offscreen picture at `scale` pixels
// per point; false when there is nothing to draw.
bool paintOffscreen(const View& view, double scale);

}  // namespace uikit::testing
