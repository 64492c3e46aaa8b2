#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/calculator.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "ui/scaled_field.h"

// Small pieces that several passive calculator screens share and ui/ does not offer.
namespace passive {

// A value field with its multiplier control (null when the field has none).
struct StyledField {
    uikit::TextField* field = nullptr;
    uikit::SegmentedControl* multiplier = nullptr;
};

// The goal selector's styles: fieldsByGoal[goal] is computed, every other field is an input.
// A goal outside the list changes no style.
void applyGoalStyles(int64_t goal, std::initializer_list<StyledField> fieldsByGoal);

// Resigns the keyboard on each field, in the order given (null fields are skipped).
void resignAll(std::initializer_list<uikit::TextField*> fields);

// A value as a scaled field would show it, with its unit text appended, for result labels:
// the spec's normaliser, exponent range and decimals decide. Empty for an infinite or NaN
// value, which has no place on the display.
std::string prefixedValueText(const Calculator& calculator, const ui::ScaledFieldSpec& spec, double value);

}  // namespace passive
