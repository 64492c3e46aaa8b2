#pragma once

#include <memory>

#include "platform/uikit/view.h"

namespace semiconductors {

// The dark overlay of the bipolar screens while they load or search: black at alpha 0.8 over
// `bounds`, with the 25-frame loading animation (one cycle a second, endless) centred on the
// screen, already running.
std::shared_ptr<uikit::View> makeLoadingOverlay(const uikit::Rect& bounds);

}  // namespace semiconductors
