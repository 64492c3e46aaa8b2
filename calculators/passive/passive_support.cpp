#include "calculators/passive/passive_support.h"

#include <cmath>
#include <memory>

#include "ui/goal_selector.h"

namespace passive {

void applyGoalStyles(int64_t goal, std::initializer_list<StyledField> fieldsByGoal) {
    if (goal < 0 || goal >= static_cast<int64_t>(fieldsByGoal.size())) return;
    int64_t index = 0;
    for (const StyledField& styled : fieldsByGoal) {
        if (styled.field) {
            if (index == goal) {
                ui::styleAsComputed(*styled.field, styled.multiplier);
            } else {
                ui::styleAsInput(*styled.field, styled.multiplier);
            }
        }
        ++index;
    }
}

void resignAll(std::initializer_list<uikit::TextField*> fields) {
    for (uikit::TextField* field : fields) {
        if (field) field->resignFirstResponder();
    }
}

std::string prefixedValueText(const Calculator& calculator, const ui::ScaledFieldSpec& spec, double value) {
    if (!std::isfinite(value)) return {};
    // A field without outlets only works out the exponent and the text.
    static const std::shared_ptr<uikit::TextField> noText;
    static const std::shared_ptr<uikit::SegmentedControl> noMultiplier;
    static const std::shared_ptr<uikit::Label> noUnit;
    int64_t exponent = 0;
    const ui::ScaledField field(spec, noText, noMultiplier, noUnit, exponent);
    field.show(calculator, value);
    std::string text = field.formatted(calculator, value);
    if (text.empty()) return {};
    const auto unit = spec.unitTexts.find(exponent);
    if (unit != spec.unitTexts.end()) text += unit->second;
    return text;
}

}  // namespace passive
