#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/calculator.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace ui {

// The styles of the goal selector: the computed field is disabled, borderless and clear, and
// its multiplier control disabled; an input field is enabled, rounded and white, and so is its
// multiplier control. A field may have no multiplier control (null).
void styleAsComputed(uikit::TextField& field, uikit::SegmentedControl* multiplier);
void styleAsInput(uikit::TextField& field, uikit::SegmentedControl* multiplier);
// styleAsInput when `input`, styleAsComputed otherwise.
void styleAsInputOrComputed(bool input, uikit::TextField& field, uikit::SegmentedControl* multiplier);

// A value field with its multiplier control (null when it has none), as the goal selector styles it.
struct GoalField {
    std::shared_ptr<uikit::TextField> field;
    std::shared_ptr<uikit::SegmentedControl> multiplier;
};

// The selected goal; -1 while the selector is missing (not connected, or unloaded).
int64_t selectedGoal(const std::shared_ptr<uikit::SegmentedControl>& selector);

// Styles by goal index: fieldsByGoal[goal] is computed, every other field is an input. A goal
// outside the list changes no style; missing fields are skipped.
void applyGoalStyles(int64_t goal, std::initializer_list<GoalField> fieldsByGoal);

// The computing step of a goal over three quantities: `first` and `second` are read with their
// checks (their alerts come in this order) and shown again, then `goal` shows `formula` of the
// two values read.
void computeGoal(const Calculator& calculator, ParameterAlert* alerts, const ScaledField& first,
                 const ScaledField& second, const ScaledField& goal,
                 const std::function<double(double first, double second)>& formula);

}  // namespace ui
