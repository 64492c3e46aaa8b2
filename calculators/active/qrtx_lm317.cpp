#include "calculators/active/qrtx_lm317.h"

#include "calculators/active/active_controls.h"
#include "circuits/adjustable_regulator.h"
#include "platform/foundation/format.h"
#include "platform/graphics/color.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/parameter_alert.h"

namespace reg = circuits::adjustable_regulator;

namespace {

ui::ScaledFieldDescription resistor(const char* zeroMessage) {
    return {.segmentZeroExponent = 0,
            .minExponent = 0,
            .maxExponent = 3,
            .subUnits = false,
            .unitTexts = {{0, "Ω"}, {3, "kΩ"}},
            .minimum = 0.001,
            .minimumMessage = zeroMessage};
}

ui::ScaledFieldDescription unclamped(ui::ScaledFieldDescription description) {
    description.minimum.reset();
    description.minimumMessage.clear();
    return description;
}

const ui::ScaledFieldDescription kVin{.decimals = std::nullopt,
                                      .minimum = 2,
                                      .minimumMessage = "Vin can't be less than 2V!",
                                      .maximum = 30.01,
                                      .maximumReplacement = 30,
                                      .maximumMessage = "Vin can't be more than 30V!"};
// Vout is written unrounded where it was typed, with 3 decimals where it is computed.
const ui::ScaledFieldDescription kVoutTyped{.decimals = std::nullopt};
const ui::ScaledFieldDescription kVoutComputed{};

}  // namespace

const ui::ScaledFieldDescription QRTXLM317::kR1 = resistor("R1 can't be ZERO!");
const ui::ScaledFieldDescription QRTXLM317::kR2 = resistor("R2 can't be ZERO!");

namespace {

const ui::ScaledFieldDescription kR1Typed = unclamped(QRTXLM317::kR1);
const ui::ScaledFieldDescription kR2Typed = unclamped(QRTXLM317::kR2);

}  // namespace

QRTXLM317::QRTXLM317() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("toCalc:", [this](uikit::Responder* s) { toCalc(s); });
    registerAction("sliderUpdate:", [this](uikit::Responder* s) { sliderUpdate(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

ui::ScaledField QRTXLM317::fieldR1(const ui::ScaledFieldDescription& description) {
    return {description, textEditR1, segmentR1, labelR1Mult, r1_mult};
}

ui::ScaledField QRTXLM317::fieldR2(const ui::ScaledFieldDescription& description) {
    return {description, textEditR2, segmentR2, labelR2Mult, r2_mult};
}

void QRTXLM317::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    r1 = fieldR1(kR1Typed).read(*calculator);
    r2 = fieldR2(kR2Typed).read(*calculator);
    rr = r1 + r2;
    interfaceLM317();
}

void QRTXLM317::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXLM317::keyboardClose(uikit::Responder*) {
    // Vin keeps its keyboard: only the divider's fields are resigned.
    ui::resignAll({textEditR1, textEditR2, textEdiVout});
    interfaceLM317();
}

void QRTXLM317::toCalc(uikit::Responder*) {
    const int64_t goal = ui::selectedGoal(selectorGoal);
    ui::applyGoalStyles(goal, {{textEdiVout, nullptr}, {textEditR1, segmentR1}, {textEditR2, segmentR2}});
    if (sliderRR && goal >= 0 && goal <= 2) sliderRR->setEnabled(goal == 0);
    interfaceLM317();
}

void QRTXLM317::showRatio(double k) {
    if (labelR1R2) labelR1R2->setText(foundation::format("R2 / (R1 + R2) = %g", k));
}

void QRTXLM317::interfaceLM317() {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    const ui::ScaledField vinField(kVin, textEditVin, active::kNoMultiplier, active::kNoUnit, volts_mult);
    const auto voutField = [&](const ui::ScaledFieldDescription& description) {
        return ui::ScaledField(description, textEdiVout, active::kNoMultiplier, active::kNoUnit, volts_mult);
    };
    if (textEdiVout) active::markOutOfRange(*textEdiVout, false);

    const int64_t goal = ui::selectedGoal(selectorGoal);
    if (goal >= 0 && goal <= 2) {
        vin = vinField.read(calc, &alerts);
        vinField.show(calc, vin);
    }
    switch (goal) {
        case 0: {
            r1 = fieldR1(kR1Typed).read(calc);
            fieldR1(kR1Typed).show(calc, r1);
            r2 = fieldR2(kR2Typed).read(calc);
            fieldR2(kR2Typed).show(calc, r2);
            if (r1 < 0.001) {
                r1 = 0.001;
                fieldR1(kR1).show(calc, r1);
                alerts.show(kR1.minimumMessage);
            }
            if (r2 < 0.001) {
                r2 = 0.001;
                fieldR2(kR2).show(calc, r2);
                alerts.show(kR2.minimumMessage);
            }
            const reg::ComputedOutput limited = reg::limitComputedOutput(vin, reg::outputVoltage(r1, r2));
            vout = limited.vout;
            if (limited.atFloor) alerts.show("In this configuration Vout is always not less than 1.25V!");
            if (textEdiVout) active::markOutOfRange(*textEdiVout, limited.atCeiling || limited.atFloor);
            voutField(kVoutComputed).show(calc, vout);
            break;
        }
        case 1:
        case 2: {
            const reg::TypedOutput limited = reg::limitTypedOutput(vin, voutField(kVoutTyped).read(calc));
            vout = limited.vout;
            if (limited.raisedToFloor) alerts.show("Vout can't be less than 1.25V!");
            // Goal 2 lowers to the ceiling silently, unless no output fits the input at all.
            if (limited.loweredToCeiling && (goal == 1 || limited.noOutputFits))
                alerts.show("Vout must be less than Vin - 1.5V");
            voutField(kVoutTyped).show(calc, vout);
            if (goal == 1) {
                r2 = fieldR2(kR2).read(calc, &alerts);
                fieldR2(kR2).show(calc, r2);
                r1 = reg::r1For(vout, r2);
                fieldR1(kR1).show(calc, r1);
            } else {
                r1 = fieldR1(kR1).read(calc, &alerts);
                fieldR1(kR1).show(calc, r1);
                r2 = reg::r2For(vout, r1);
                fieldR2(kR2).show(calc, r2);
            }
            break;
        }
        default: break;
    }

    const double k = calc.qrtx_round3_float(reg::ratio(r1, r2), 3);
    showRatio(k);
    if (sliderRR) active::setSliderValue(*sliderRR, k);
    fieldR1(kR1).showUnit();
    fieldR2(kR2).showUnit();
    rr = r1 + r2;
}

void QRTXLM317::sliderUpdate(uikit::Responder*) {
    if (!calculator || !sliderRR) return;
    const Calculator& calc = *calculator;
    const double k = calc.qrtx_round3_float(active::sliderValue(*sliderRR), 3);
    showRatio(k);
    r2 = k * rr;
    r1 = rr - r2;
    fieldR1(kR1).show(calc, r1);
    fieldR2(kR2).show(calc, r2);
    interfaceLM317();
    if (vout >= vin - reg::kComputedHeadroom) active::setSliderValue(*sliderRR, active::sliderValue(*sliderRR) - 0.01);
}

void QRTXLM317::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    constexpr int32_t kE24 = 2;
    r1 = calc.nominazeValue(fieldR1(kR1Typed).read(calc), kE24);
    fieldR1(kR1).show(calc, r1);
    r2 = calc.nominazeValue(fieldR2(kR2Typed).read(calc), kE24);
    fieldR2(kR2).show(calc, r2);
    // Vout follows the snapped resistors whatever the goal; the goal and its styles stay.
    if (!selectorGoal) return;
    const int64_t goal = selectorGoal->selectedSegmentIndex();
    selectorGoal->setSelectedSegmentIndex(0);
    interfaceLM317();
    selectorGoal->setSelectedSegmentIndex(goal);
}
