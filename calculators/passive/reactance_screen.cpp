#include "calculators/passive/reactance_screen.h"

#include "ui/actions.h"
#include "ui/goal_selector.h"

ReactanceScreen::ReactanceScreen() {
    registerAction("dataInput:", [this](uikit::Responder* s) { dataInput(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
    registerAction("multChange:", [this](uikit::Responder* s) { multChange(s); });
}

void ReactanceScreen::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    recompute(goalPlusOne());
}

void ReactanceScreen::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

int64_t ReactanceScreen::goalPlusOne() const { return ui::selectedGoal(selectorGoal) + 1; }

void ReactanceScreen::dataInput(uikit::Responder*) {
    const auto [frequency, part, reactance] = rows();
    ui::resignAll({frequency.field, part.field, reactance.field});
    recompute(goalPlusOne());
}

void ReactanceScreen::goalSelect(uikit::Responder*) {
    const auto [frequency, part, reactance] = rows();
    ui::applyGoalStyles(goalPlusOne() - 1, {{frequency.field, frequency.multiplier},
                                            {part.field, part.multiplier},
                                            {reactance.field, reactance.multiplier}});
    recompute(goalPlusOne());
}

void ReactanceScreen::multChange(uikit::Responder*) {
    exponentsFromControls();
    recompute(goalPlusOne());
}

void ReactanceScreen::exponentsFromControls() {
    for (const Row& row : rows()) row.scaled().exponentFromSegment();
}

void ReactanceScreen::recompute(int64_t goal) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    exponentsFromControls();
    solve(goal, *calculator, alerts);
    for (const Row& row : rows()) row.scaled().showUnit();
}
