#include "calculators/passive/qrtx_power_calc.h"

#include "circuits/ohms_law.h"
#include "circuits/power.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/scaled_field.h"

namespace {

ui::ScaledFieldDescription field(int64_t segmentZero, int64_t maxExponent, ui::FieldParser parser, double minimum,
                                 double maximum, std::map<int64_t, std::string> units) {
    ui::ScaledFieldDescription description;
    description.segmentZeroExponent = segmentZero;
    description.minExponent = segmentZero;
    description.maxExponent = maxExponent;
    description.parser = parser;
    description.unitTexts = std::move(units);
    description.minimum = minimum;
    description.maximum = maximum;
    return description;
}

const ui::ScaledFieldDescription kZ{
    .minExponent = -6, .maxExponent = 6, .unitTexts = {{-6, " µΩ"}, {-3, " mΩ"}, {0, " Ω"}, {3, " kΩ"}, {6, " MΩ"}}};

}  // namespace

// Silent clamps: no message, so no alert.
const ui::ScaledFieldDescription QRTXPowerCalc::kP =
    field(-3, 6, ui::FieldParser::SevenDigits, 1e-6, 1e9, {{-3, "mW"}, {0, "W"}, {3, "kW"}, {6, "MW"}});
const ui::ScaledFieldDescription QRTXPowerCalc::kV =
    field(-3, 3, ui::FieldParser::FourDigits, 1e-6, 1e6, {{-3, "mV"}, {0, "V"}, {3, "kV"}});
const ui::ScaledFieldDescription QRTXPowerCalc::kI =
    field(-6, 3, ui::FieldParser::FourDigits, 1e-9, 1e6, {{-6, "µA"}, {-3, "mA"}, {0, "A"}, {3, "kA"}});

QRTXPowerCalc::QRTXPowerCalc() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("goalChange:", [this](uikit::Responder* s) { goalChange(s); });
}

void QRTXPowerCalc::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calc();
}

void QRTXPowerCalc::resignFields() { ui::resignAll({textEditI, textEditP, textEditV}); }

void QRTXPowerCalc::keyboardClose(uikit::Responder*) {
    resignFields();
    calc();
}

void QRTXPowerCalc::goalChange(uikit::Responder*) {
    resignFields();
    ui::applyGoalStyles(ui::selectedGoal(segmentsMain),
                        {{textEditP, segmentsP}, {textEditV, segmentsV}, {textEditI, segmentsI}});
    calc();
}

void QRTXPowerCalc::getP() { p = ui::ScaledField(kP, textEditP, segmentsP, labelP, pm).read(*calculator); }
void QRTXPowerCalc::getV() { v = ui::ScaledField(kV, textEditV, segmentsV, labelV, vm).read(*calculator); }
void QRTXPowerCalc::getI() { i = ui::ScaledField(kI, textEditI, segmentsI, labelI, im).read(*calculator); }
void QRTXPowerCalc::setP() { ui::ScaledField(kP, textEditP, segmentsP, labelP, pm).show(*calculator, p); }
void QRTXPowerCalc::setV() { ui::ScaledField(kV, textEditV, segmentsV, labelV, vm).show(*calculator, v); }
void QRTXPowerCalc::setI() { ui::ScaledField(kI, textEditI, segmentsI, labelI, im).show(*calculator, i); }

void QRTXPowerCalc::setZ() {
    if (labelZ) ui::showPrefixed(*labelZ, *calculator, kZ, "Z = %g", z);
}

void QRTXPowerCalc::calc() {
    if (!calculator) return;
    getP();
    getV();
    getI();
    // The lower clamps keep every divisor above zero.
    switch (ui::selectedGoal(segmentsMain)) {
        case 0: p = circuits::power::power(v, i); break;
        case 1: v = circuits::power::voltage(p, i); break;
        case 2: i = circuits::power::current(p, v); break;
        default: break;
    }
    z = circuits::ohms_law::resistance(v, i);
    setP();
    setV();
    setI();
    setZ();
}
