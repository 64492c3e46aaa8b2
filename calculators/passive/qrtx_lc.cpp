#include "calculators/passive/qrtx_lc.h"

#include "circuits/lc_resonance.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/scaled_field.h"

// Silent clamps that keep every formula finite.
const ui::ScaledFieldDescription QRTXLC::kF{.segmentZeroExponent = 0,
                                            .minExponent = 0,
                                            .maxExponent = 9,
                                            .normalizer = ui::FieldNormalizer::UpToGiga,
                                            .subUnits = false,
                                            .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}},
                                            .minimum = 0.001,
                                            .maximum = 1e12};
const ui::ScaledFieldDescription QRTXLC::kC{.segmentZeroExponent = -12,
                                            .minExponent = -12,
                                            .maxExponent = -3,
                                            .unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}},
                                            .minimum = 1e-15,
                                            .maximum = 1};
const ui::ScaledFieldDescription QRTXLC::kL{.segmentZeroExponent = -9,
                                            .minExponent = -9,
                                            .maxExponent = 0,
                                            .unitTexts = {{-9, "nH"}, {-6, "µH"}, {-3, "mH"}, {0, "H"}},
                                            .minimum = 1e-12,
                                            .maximum = 1000};

QRTXLC::QRTXLC() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
}

void QRTXLC::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCalc();
}

void QRTXLC::keyboardDown() { ui::resignAll({textEditC, textEditF, textEditL}); }

void QRTXLC::keyboardClose(uikit::Responder*) {
    keyboardDown();
    interfaceCalc();
}

void QRTXLC::goalSelect(uikit::Responder*) {
    keyboardDown();
    ui::applyGoalStyles(ui::selectedGoal(segmentGoal),
                        {{textEditF, segmentF}, {textEditC, segmentC}, {textEditL, segmentL}});
    interfaceCalc();
}

void QRTXLC::readF() { f = ui::ScaledField(kF, textEditF, segmentF, labelFm, fm).read(*calculator); }
void QRTXLC::readC() { c = ui::ScaledField(kC, textEditC, segmentC, labelCm, cm).read(*calculator); }
void QRTXLC::readL() { l = ui::ScaledField(kL, textEditL, segmentL, labelLm, lm).read(*calculator); }
void QRTXLC::setF() { ui::ScaledField(kF, textEditF, segmentF, labelFm, fm).show(*calculator, f); }
void QRTXLC::setC() { ui::ScaledField(kC, textEditC, segmentC, labelCm, cm).show(*calculator, c); }
void QRTXLC::setL() { ui::ScaledField(kL, textEditL, segmentL, labelLm, lm).show(*calculator, l); }

void QRTXLC::interfaceCalc() {
    if (!calculator) return;
    readC();
    readF();
    readL();
    switch (ui::selectedGoal(segmentGoal)) {
        case 0: f = circuits::lc_resonance::frequency(l, c); break;
        case 1: c = circuits::lc_resonance::capacitance(f, l); break;
        case 2: l = circuits::lc_resonance::inductance(f, c); break;
        default: break;
    }
    setL();
    setF();
    setC();
}
