#include "calculators/passive/qrtx_parallel_resistors.h"

#include "circuits/parallel_resistors.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

const std::map<int64_t, std::string> kOhmUnits{{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}};

ui::ScaledFieldDescription resistor(const char* zeroMessage) {
    ui::ScaledFieldDescription description;
    description.segmentZeroExponent = -3;
    description.minExponent = -3;
    description.maxExponent = 6;
    description.unitTexts = kOhmUnits;
    description.minimum = 1e-6;
    description.minimumMessage = zeroMessage;
    return description;
}

}  // namespace

const ui::ScaledFieldDescription QRTXParallelResistors::kR1 = resistor("R1 can't be ZERO");
const ui::ScaledFieldDescription QRTXParallelResistors::kR2 = resistor("R2 can't be ZERO");
const ui::ScaledFieldDescription QRTXParallelResistors::kRr = resistor("Rr can't be ZERO");

QRTXParallelResistors::QRTXParallelResistors() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("selectGoal:", [this](uikit::Responder* s) { selectGoal(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

void QRTXParallelResistors::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfacePR();
}

void QRTXParallelResistors::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXParallelResistors::resignFields() { ui::resignAll({textEditR1, textEditR2, textEditRr}); }

void QRTXParallelResistors::keyboardClose(uikit::Responder*) {
    resignFields();
    interfacePR();
}

void QRTXParallelResistors::selectGoal(uikit::Responder*) {
    resignFields();
    ui::applyGoalStyles(ui::selectedGoal(selectorGoal),
                        {{textEditRr, segmentRr}, {textEditR1, segmentR1}, {textEditR2, segmentR2}});
    interfacePR();
}

void QRTXParallelResistors::interfacePR() {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    const ui::ScaledField fieldR1(kR1, textEditR1, segmentR1, labelR1Mult, r1_mult);
    const ui::ScaledField fieldR2(kR2, textEditR2, segmentR2, labelR2Mult, r2_mult);
    const ui::ScaledField fieldRr(kRr, textEditRr, segmentRr, labelRrMult, rr_mult);

    // One resistor from the other (fixed) and Rr. Rr must stay below the fixed one, or the
    // computed one would be negative or infinite.
    const auto fromCombined = [&](const ui::ScaledField& fixedField, double& fixed,
                                  const ui::ScaledField& computedField, double& computed, const char* tooLarge) {
        fixed = fixedField.read(calc, &alerts);
        fixedField.show(calc, fixed);
        rr = fieldRr.read(calc, &alerts);
        fieldRr.show(calc, rr);
        if (rr >= fixed) {
            rr = 0.99 * fixed;
            alerts.show(tooLarge);
            fieldRr.show(calc, rr);
        }
        computed = circuits::parallel_resistors::partner(rr, fixed);
        computedField.show(calc, computed);
    };

    switch (ui::selectedGoal(selectorGoal)) {
        case 0:
            r1 = fieldR1.read(calc, &alerts);
            fieldR1.show(calc, r1);
            r2 = fieldR2.read(calc, &alerts);
            fieldR2.show(calc, r2);
            rr = circuits::parallel_resistors::combined(r1, r2);
            fieldRr.show(calc, rr);
            break;
        case 1: fromCombined(fieldR2, r2, fieldR1, r1, "Rr can't be more or equal R2"); break;
        case 2: fromCombined(fieldR1, r1, fieldR2, r2, "Rr can't be more or equal R1"); break;
        default: break;
    }
    fieldR1.showUnit();
    fieldR2.showUnit();
    fieldRr.showUnit();
}

void QRTXParallelResistors::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    const ui::ScaledField fieldR1(kR1, textEditR1, segmentR1, labelR1Mult, r1_mult);
    const ui::ScaledField fieldR2(kR2, textEditR2, segmentR2, labelR2Mult, r2_mult);
    // No zero check here: the snapped values are read and checked again by the computation.
    r1 = calc.nominazeValue(fieldR1.readUnclamped(calc), E24);
    fieldR1.show(calc, r1);
    r2 = calc.nominazeValue(fieldR2.readUnclamped(calc), E24);
    fieldR2.show(calc, r2);

    // Setting the index sends no action, so the styles of the user's goal stay.
    const int64_t goal = selectorGoal ? selectorGoal->selectedSegmentIndex() : 0;
    if (selectorGoal) selectorGoal->setSelectedSegmentIndex(0);
    interfacePR();
    if (selectorGoal) selectorGoal->setSelectedSegmentIndex(goal);
}
