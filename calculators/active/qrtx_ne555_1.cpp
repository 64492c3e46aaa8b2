#include "calculators/active/qrtx_ne555_1.h"

#include "calculators/active/active_controls.h"
#include "circuits/timer_555.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "platform/graphics/color.h"
#include "ui/actions.h"
#include "ui/goal_choice_alert.h"

namespace t555 = circuits::timer_555;

namespace {

ui::ScaledFieldDescription resistor(const char* lowMessage, const char* highMessage) {
    return {.segmentZeroExponent = 3,
            .minExponent = 3,
            .maxExponent = 6,
            .subUnits = false,
            .unitTexts = {{3, "kΩ"}, {6, "MΩ"}},
            .minimum = 1000,
            .minimumMessage = lowMessage,
            .maximum = 10e6,
            .maximumMessage = highMessage};
}

ui::ScaledFieldDescription unclamped(ui::ScaledFieldDescription description) {
    description.minimum.reset();
    description.maximum.reset();
    return description;
}

// A computed resistor counts as in range from 999.5 Ω, so that one shown as 1 kΩ passes.
constexpr double kLowestResult = 999.5, kHighestResult = 10e6;
// Below this a typed resistor is not snapped: the recomputation raises it to 1 kΩ.
constexpr double kLowestSnapped = 995;
// Without the diode the duty cycle stays above half; 0.501 held in single precision.
constexpr double kHalfFloor = 0.501;
constexpr int32_t kE24 = 2;

const char* const kSelectGoal = "Select goal";
const char* const kDutyBelowHalf = "Duty Cycle can't be lower than 50.1% in this configuration!";

}  // namespace

const ui::ScaledFieldDescription QRTXNE555_1::kR1 =
    resistor("R1 can't be lower than 1kΩ", "R1 can't be greater than 10MΩ");
const ui::ScaledFieldDescription QRTXNE555_1::kR2 =
    resistor("R2 can't be lower than 1kΩ", "R2 can't be greater than 10MΩ");
const ui::ScaledFieldDescription QRTXNE555_1::kC1{.segmentZeroExponent = -12,
                                                  .minExponent = -12,
                                                  .maxExponent = -6,
                                                  .unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}},
                                                  .minimum = 1e-12,
                                                  .minimumMessage = "C1 can't be lower than 1pF",
                                                  .maximum = 470e-6,
                                                  .maximumMessage = "C1 can't be greater than 470µF"};
const ui::ScaledFieldDescription QRTXNE555_1::kFreq{.segmentZeroExponent = 0,
                                                    .minExponent = 0,
                                                    .maxExponent = 3,
                                                    .subUnits = false,
                                                    .unitTexts = {{0, "Hz"}, {3, "kHz"}},
                                                    .minimum = 0.1,
                                                    .minimumMessage = "Frequerency (f) can't be lower than 0.1 Hz",
                                                    // 500 typed in kHz, which the parser lifts a hair, passes.
                                                    .maximum = 500000.1,
                                                    .maximumReplacement = 500000,
                                                    .maximumMessage = "Frequerency (f) can't be greater than 500 kHz"};

namespace {

const ui::ScaledFieldDescription kR1Typed = unclamped(QRTXNE555_1::kR1);
const ui::ScaledFieldDescription kR2Typed = unclamped(QRTXNE555_1::kR2);
const ui::ScaledFieldDescription kC1Typed = unclamped(QRTXNE555_1::kC1);
// The duty cycle is typed in percent: read with exponent −2.
const ui::ScaledFieldDescription kDutyCycle{.segmentZeroExponent = -2};

}  // namespace

QRTXNE555_1::QRTXNE555_1() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("dutyCycleSwitch:", [this](uikit::Responder* s) { dutyCycleSwitch(s); });
    registerAction("sliderChange:", [this](uikit::Responder* s) { sliderChange(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

ui::ScaledField QRTXNE555_1::fieldR1(const ui::ScaledFieldDescription& description) {
    return {description, textEditR1, segmentR1, labelR1Mult, r1_mult};
}
ui::ScaledField QRTXNE555_1::fieldR2(const ui::ScaledFieldDescription& description) {
    return {description, textEditR2, segmentR2, labelR2Mult, r2_mult};
}
ui::ScaledField QRTXNE555_1::fieldC1(const ui::ScaledFieldDescription& description) {
    return {description, textEditC1, segmentC1, labelC1Mult, c1_mult};
}
ui::ScaledField QRTXNE555_1::fieldFreq() { return {kFreq, textEditFreq, segmentFreq, labelFreqMult, f_mult}; }

bool QRTXNE555_1::diode() const { return switchDutyCycle && switchDutyCycle->isOn(); }

void QRTXNE555_1::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCalc(kForward);
}

void QRTXNE555_1::alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) {
    if (!alertView || alertView->title() != foundation::localizedString(kSelectGoal)) return;
    interfaceCalc(buttonIndex == 0 ? kReverseChosen : kForwardChosen);
}

void QRTXNE555_1::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditC1, textEditDutyCycle, textEditFreq, textEditR1, textEditR2});
    const int64_t tag = ui::senderTag(sender);
    if (tag == kTagC1) {
        // Nothing is computed until the user says which side to keep.
        ui::showGoalChoice(sharedAs<uikit::AlertViewDelegate>(), kSelectGoal, "Which parameter do You want to compute?",
                           {"R1, R2", "f"});
    } else if (tag <= kForwardR2 || tag == kReverse || tag == kTypedDutyCycle) {
        interfaceCalc(tag);
    }
}

void QRTXNE555_1::holdSliderAboveHalf() {
    if (sliderDutyCycle && active::sliderValue(*sliderDutyCycle) <= static_cast<float>(kHalfFloor))
        active::setSliderValue(*sliderDutyCycle, kHalfFloor, true);
}

void QRTXNE555_1::dutyCycleSwitch(uikit::Responder* sender) {
    if (diode()) {
        if (imageDiode) imageDiode->setHidden(false);
        if (labelTitleDutyCycle)
            labelTitleDutyCycle->setText(foundation::localizedString("Astable with Duty Cycle 0-100%"));
    } else {
        if (imageDiode) imageDiode->setHidden(true);
        holdSliderAboveHalf();
        if (labelTitleDutyCycle)
            labelTitleDutyCycle->setText(foundation::localizedString("Astable with Duty Cycle 50-100%"));
    }
    textDutyCycleUpdate();
    interfaceCalc(ui::senderTag(sender));
}

void QRTXNE555_1::sliderChange(uikit::Responder* sender) {
    if (!diode()) holdSliderAboveHalf();
    textDutyCycleUpdate();
    interfaceCalc(ui::senderTag(sender));
}

void QRTXNE555_1::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    r1 = fieldR1(kR1Typed).read(calc);
    if (r1 >= kLowestSnapped) r1 = calc.nominazeValue(r1, kE24);
    fieldR1(kR1Typed).show(calc, r1);
    r2 = fieldR2(kR2Typed).read(calc);
    if (r2 >= kLowestSnapped) r2 = calc.nominazeValue(r2, kE24);
    fieldR2(kR2Typed).show(calc, r2);
    c1 = calc.nominazeValue(fieldC1(kC1Typed).read(calc), kE24);
    fieldC1(kC1Typed).show(calc, c1);
    interfaceCalc(kForward);
}

void QRTXNE555_1::textDutyCycleUpdate() {
    if (!calculator || !sliderDutyCycle || !textEditDutyCycle) return;
    const float percent = active::sliderValue(*sliderDutyCycle) * 100.0f;
    textEditDutyCycle->setText(foundation::format("%g", calculator->qrtx_round3_float(percent, 3)));
}

void QRTXNE555_1::writeDutyCycle(double fraction) {
    if (textEditDutyCycle)
        textEditDutyCycle->setText(foundation::format("%g", calculator->qrtx_round3_float(100 * fraction, 3)));
}

void QRTXNE555_1::forward(ui::ParameterAlert& alerts) {
    const Calculator& calc = *calculator;
    r1 = fieldR1(kR1).read(calc, &alerts);
    fieldR1(kR1).show(calc, r1);
    r2 = fieldR2(kR2).read(calc, &alerts);
    fieldR2(kR2).show(calc, r2);
    c1 = fieldC1(kC1).read(calc, &alerts);
    fieldC1(kC1).show(calc, c1);
    f = t555::frequency(r1, r2, c1, diode());
    fieldFreq().show(calc, f);
    dc = t555::dutyCycle(r1, r2, diode());
    writeDutyCycle(dc);
    if (sliderDutyCycle) active::setSliderValue(*sliderDutyCycle, calc.qrtx_round3_float(100 * dc, 3) / 100, true);
}

void QRTXNE555_1::readTypedDutyCycle(ui::ParameterAlert& alerts) {
    dc = ui::ScaledField(kDutyCycle, textEditDutyCycle, active::kNoMultiplier, active::kNoUnit, dutyExponent)
             .read(*calculator);
    if (!diode() && dc < kHalfFloor) {
        dc = kHalfFloor;
        alerts.show(kDutyBelowHalf);
    }
    if (dc < t555::kSmallestDutyCycle) {
        dc = t555::kSmallestDutyCycle;
        alerts.show("Duty Cycle can't be lower than 0.1% in this configuration!");
    } else if (dc > 0.999) {
        dc = 0.999;
        alerts.show("Duty Cycle can't be greater than 99.9% in this configuration!");
    }
    if (sliderDutyCycle) active::setSliderValue(*sliderDutyCycle, dc, true);
    writeDutyCycle(dc);
}

void QRTXNE555_1::reverse(int64_t type, ui::ParameterAlert& alerts) {
    const Calculator& calc = *calculator;
    f = fieldFreq().read(calc, &alerts);
    fieldFreq().show(calc, f);
    // The test is against half, not 0.501: the slider's own floor, held a hair below 0.501, passes.
    dc = sliderDutyCycle ? active::sliderValue(*sliderDutyCycle) : 0.0;
    if (!diode() && dc < 0.5) {
        dc = kHalfFloor;
        alerts.show(kDutyBelowHalf);
    }
    c1 = fieldC1(kC1).read(calc, &alerts);
    fieldC1(kC1).show(calc, c1);
    const t555::Resistors computed = t555::astableResistors(f, dc, c1, diode());
    r1 = computed.r1;
    r2 = computed.r2;
    const auto outOfRange = [](double r) { return r < kLowestResult || r > kHighestResult; };
    if (outOfRange(r1) || outOfRange(r2)) {
        if (type != kReverseQuiet) alerts.show("Result is out of right range (1kΩ ÷ 10MΩ) for this configuration!");
        if (textEditR1) active::markOutOfRange(*textEditR1, true);
        if (textEditR2) active::markOutOfRange(*textEditR2, true);
    }
    fieldR1(kR1).show(calc, r1);
    fieldR2(kR2).show(calc, r2);
}

void QRTXNE555_1::interfaceCalc(int64_t type) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    if (textEditR1) active::markOutOfRange(*textEditR1, false);
    if (textEditR2) active::markOutOfRange(*textEditR2, false);
    switch (type) {
        case kForward:
        case kForwardR2:
        case kForwardChosen: forward(alerts); break;
        case kTypedDutyCycle:
            readTypedDutyCycle(alerts);
            reverse(type, alerts);
            break;
        case kReverse:
        case kReverseQuiet:
        case kReverseChosen: reverse(type, alerts); break;
        default: break;
    }
    fieldR1(kR1).showUnit();
    fieldR2(kR2).showUnit();
    fieldC1(kC1).showUnit();
    fieldFreq().showUnit();
}

QRTXNE555_1D::QRTXNE555_1D(const uikit::Rect& frame) : uikit::View(frame) {
    setBackgroundColor(graphics::Color::black());
}
