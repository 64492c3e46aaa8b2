#pragma once

#include <memory>

#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"

namespace ui {

// The styles of the goal selector: the computed field is disabled, borderless and clear, and
// its multiplier control disabled; an input field is enabled, rounded and white, and so is its
// multiplier control. A field may have no multiplier control (null).
void styleAsComputed(uikit::TextField& field, uikit::SegmentedControl* multiplier);
void styleAsInput(uikit::TextField& field, uikit::SegmentedControl* multiplier);

}  // namespace ui
