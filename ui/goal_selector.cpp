#include "ui/goal_selector.h"

#include "platform/graphics/color.h"

namespace ui {

void styleAsComputed(uikit::TextField& field, uikit::SegmentedControl* multiplier) {
    field.setEnabled(false);
    field.setBorderStyle(uikit::TextBorderStyle::None);
    field.setBackgroundColor(graphics::Color::clear());
    if (multiplier) multiplier->setEnabled(false);
}

void styleAsInput(uikit::TextField& field, uikit::SegmentedControl* multiplier) {
    field.setEnabled(true);
    field.setBorderStyle(uikit::TextBorderStyle::RoundedRect);
    field.setBackgroundColor(graphics::Color::whiteColor());
    if (multiplier) multiplier->setEnabled(true);
}

void styleAsInputOrComputed(bool input, uikit::TextField& field, uikit::SegmentedControl* multiplier) {
    if (input) {
        styleAsInput(field, multiplier);
    } else {
        styleAsComputed(field, multiplier);
    }
}

int64_t selectedGoal(const std::shared_ptr<uikit::SegmentedControl>& selector) {
    return selector ? selector->selectedSegmentIndex() : -1;
}

void applyGoalStyles(int64_t goal, std::initializer_list<GoalField> fieldsByGoal) {
    if (goal < 0 || goal >= static_cast<int64_t>(fieldsByGoal.size())) return;
    int64_t index = 0;
    for (const GoalField& styled : fieldsByGoal) {
        if (styled.field) styleAsInputOrComputed(index != goal, *styled.field, styled.multiplier.get());
        ++index;
    }
}

void computeGoal(const Calculator& calculator, ParameterAlert* alerts, const ScaledField& first,
                 const ScaledField& second, const ScaledField& goal,
                 const std::function<double(double first, double second)>& formula) {
    const double a = first.read(calculator, alerts);
    const double b = second.read(calculator, alerts);
    first.show(calculator, a);
    second.show(calculator, b);
    goal.show(calculator, formula(a, b));
}

}  // namespace ui
