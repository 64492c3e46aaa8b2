#include "calculators/active/qrtx_ne555_mono_stable.h"

#include "circuits/timer_555.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"

namespace t555 = circuits::timer_555;

namespace {

ui::ScaledFieldDescription field(int64_t segmentZero, std::map<int64_t, std::string> units, double minimum,
                                 double maximum) {
    return {.segmentZeroExponent = segmentZero,
            .minExponent = segmentZero,
            .maxExponent = segmentZero + 6,
            .parser = ui::FieldParser::SevenDigits,
            .unitTexts = std::move(units),
            .minimum = minimum,
            .maximum = maximum};
}

}  // namespace

const ui::ScaledFieldDescription QRTXNE555MonoStable::kR1 = field(3, {{3, "kΩ"}, {6, "MΩ"}}, 100, 10e6);
const ui::ScaledFieldDescription QRTXNE555MonoStable::kC1 =
    field(-9, {{-9, "nF"}, {-6, "µF"}, {-3, "mF"}}, 1e-9, 10e-3);
const ui::ScaledFieldDescription QRTXNE555MonoStable::kT = field(-6, {{-6, "µs"}, {-3, "ms"}, {0, "s"}}, 1e-6, 100);

QRTXNE555MonoStable::QRTXNE555MonoStable() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

ui::ScaledField QRTXNE555MonoStable::fieldR1() { return {kR1, textEditR1, segmentR1, labelR1, r1_mult}; }
ui::ScaledField QRTXNE555MonoStable::fieldC1() { return {kC1, textEditC1, segmentC1, labelC1, c1_mult}; }
ui::ScaledField QRTXNE555MonoStable::fieldT() { return {kT, textEditT, segmentT, labelT, t_mult}; }

void QRTXNE555MonoStable::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCalc(ui::selectedGoal(segmentMain));
}

void QRTXNE555MonoStable::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditC1, textEditR1, textEditT});
    if (ui::senderTag(sender) == kModeTag) {
        const auto* mode = dynamic_cast<const uikit::SegmentedControl*>(sender);
        if (mode) {
            ui::applyGoalStyles(mode->selectedSegmentIndex(),
                                {{textEditR1, segmentR1}, {textEditC1, segmentC1}, {textEditT, segmentT}});
        }
    }
    interfaceCalc(ui::selectedGoal(segmentMain));
}

void QRTXNE555MonoStable::readR1() { r1 = fieldR1().read(*calculator); }
void QRTXNE555MonoStable::readC1() { c1 = fieldC1().read(*calculator); }
void QRTXNE555MonoStable::readT() { t = fieldT().read(*calculator); }
void QRTXNE555MonoStable::setR1() { fieldR1().show(*calculator, r1); }
void QRTXNE555MonoStable::setC1() { fieldC1().show(*calculator, c1); }
void QRTXNE555MonoStable::setT() { fieldT().show(*calculator, t); }

void QRTXNE555MonoStable::interfaceCalc(int64_t mode) {
    if (!calculator) return;
    readR1();
    readC1();
    readT();
    // The computed value is shown as it comes; it is clamped only when next read as an input.
    switch (mode) {
        case 0: r1 = t555::monostableR1(t, c1); break;
        case 1: c1 = t555::monostableC1(t, r1); break;
        case 2: t = t555::pulseWidth(r1, c1); break;
        default: break;
    }
    setR1();
    setC1();
    setT();
}
