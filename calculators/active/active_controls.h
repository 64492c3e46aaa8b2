#pragma once

#include <memory>

#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/value_controls.h"

// What the active-circuit screens share beside ui/: the slider's single precision and the
// missing parts of fields that have no multiplier or unit label.
namespace active {

// A slider holds its value in single precision: a value set from code and one dragged to are
// read alike (0.501 reads a hair below 0.501).
inline float sliderValue(const uikit::Slider& slider) { return static_cast<float>(slider.value()); }
inline void setSliderValue(uikit::Slider& slider, double value, bool animated = false) {
    slider.setValue(static_cast<float>(value), animated);
}

// For a ScaledField of a text field alone.
inline const std::shared_ptr<uikit::SegmentedControl> kNoMultiplier;
inline const std::shared_ptr<uikit::Label> kNoUnit;

// A result out of range is written in red; every computation starts from black.
void markOutOfRange(uikit::TextField& field, bool outOfRange);

}  // namespace active
