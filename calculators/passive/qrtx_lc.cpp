#include "calculators/passive/qrtx_lc.h"

#include <cmath>

#include "calculators/passive/passive_support.h"
#include "ui/scaled_field.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPiSquared = 39.47841760435743;

// Silent clamps that keep every formula finite.
const ui::ScaledFieldSpec kF = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = 0;
    spec.minExponent = 0;
    spec.maxExponent = 9;
    spec.normalizer = ui::FieldNormalizer::UpToGiga;
    spec.subUnits = false;
    spec.unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}};
    spec.minimum = 0.001;
    spec.maximum = 1e12;
    return spec;
}();

const ui::ScaledFieldSpec kC = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -12;
    spec.minExponent = -12;
    spec.maxExponent = -3;
    spec.unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}};
    spec.minimum = 1e-15;
    spec.maximum = 1;
    return spec;
}();

const ui::ScaledFieldSpec kL = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -9;
    spec.minExponent = -9;
    spec.maxExponent = 0;
    spec.unitTexts = {{-9, "nH"}, {-6, "µH"}, {-3, "mH"}, {0, "H"}};
    spec.minimum = 1e-12;
    spec.maximum = 1000;
    return spec;
}();

}  // namespace

QRTXLC::QRTXLC() {
    outlet("textEditF", textEditF);
    outlet("textEditC", textEditC);
    outlet("textEditL", textEditL);
    outlet("segmentF", segmentF);
    outlet("segmentC", segmentC);
    outlet("segmentL", segmentL);
    outlet("segmentGoal", segmentGoal);
    outlet("labelFm", labelFm);
    outlet("labelCm", labelCm);
    outlet("labelLm", labelLm);
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
}

void QRTXLC::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCalc();
}

void QRTXLC::viewDidUnload() {
    textEditF.reset();
    textEditC.reset();
    textEditL.reset();
    segmentF.reset();
    segmentC.reset();
    segmentL.reset();
    segmentGoal.reset();
    labelFm.reset();
    labelCm.reset();
    labelLm.reset();
    uikit::ViewController::viewDidUnload();
}

bool QRTXLC::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    return orientation == uikit::InterfaceOrientation::Portrait;
}

void QRTXLC::keyboardDown() { passive::resignAll({textEditC.get(), textEditF.get(), textEditL.get()}); }

void QRTXLC::keyboardClose(uikit::Responder*) {
    keyboardDown();
    interfaceCalc();
}

void QRTXLC::goalSelect(uikit::Responder*) {
    keyboardDown();
    passive::applyGoalStyles(segmentGoal ? segmentGoal->selectedSegmentIndex() : -1,
                             {{textEditF.get(), segmentF.get()},
                              {textEditC.get(), segmentC.get()},
                              {textEditL.get(), segmentL.get()}});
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
    switch (segmentGoal ? segmentGoal->selectedSegmentIndex() : -1) {
        case 0: f = 1 / (std::sqrt(l * c) * kTwoPi); break;
        case 1: c = 1 / ((f * (f * kFourPiSquared)) * l); break;
        case 2: l = 1 / ((f * (f * kFourPiSquared)) * c); break;
        default: break;
    }
    setL();
    setF();
    setC();
}
