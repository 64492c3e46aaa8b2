#include "calculators/active/qrtx_rc_low_pass.h"

#include "calculators/active/qrtx_rc_filter_steps.h"
#include "circuits/rc_filter.h"

namespace steps = rc_filter_screen;
namespace rc = circuits::rc_filter;

QRTXRCLowPass::QRTXRCLowPass() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("calc:", [this](uikit::Responder* s) { calc(s); });
    registerAction("imageChange:", [this](uikit::Responder* s) { imageChange(s); });
}

void QRTXRCLowPass::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    steps::viewDidLoad(*this);
}

void QRTXRCLowPass::connectGraphs() {
    if (imageAFC) imageAFC->setDelegate(sharedAs<AFCFirstOrderDelegate>());
    if (imagePFC) imagePFC->setDelegate(sharedAs<PFCFirstOrderDelegate>());
}

void QRTXRCLowPass::keyboardClose(uikit::Responder* sender) { steps::keyboardClose(*this, sender); }
void QRTXRCLowPass::calc(uikit::Responder* sender) { steps::calc(*this, sender); }
void QRTXRCLowPass::imageChange(uikit::Responder*) { steps::imageChange(*this); }

void QRTXRCLowPass::GetR() { R = steps::fieldR(*this).read(*calculator); }
void QRTXRCLowPass::GetC() { C = steps::fieldC(*this).read(*calculator); }
void QRTXRCLowPass::GetF() { f = steps::fieldF(*this).read(*calculator); }
void QRTXRCLowPass::GetK() { K = steps::readGain(*calculator, textEditK ? textEditK->text() : std::string()); }
void QRTXRCLowPass::GetN() { N = steps::readStages(textEditN ? textEditN->text() : std::string()); }
void QRTXRCLowPass::GetFx() { fx = steps::fieldFx(*this).read(*calculator); }

void QRTXRCLowPass::SetR() { steps::fieldR(*this).show(*calculator, R); }
void QRTXRCLowPass::SetC() { steps::fieldC(*this).show(*calculator, C); }
void QRTXRCLowPass::SetF() { steps::fieldF(*this).show(*calculator, f); }
void QRTXRCLowPass::SetFx() { steps::fieldFx(*this).show(*calculator, fx); }
void QRTXRCLowPass::SetN() {
    if (textEditN) textEditN->setText(steps::stagesText(N));
}
void QRTXRCLowPass::SetK() {
    if (textEditK) textEditK->setText(steps::gainText(K));
}

double QRTXRCLowPass::calcRC(double capacitance, double frequency) const {
    return rc::reciprocalOfTwoPi(capacitance, frequency);
}
double QRTXRCLowPass::calcCR(double resistance, double frequency) const {
    return rc::reciprocalOfTwoPi(resistance, frequency);
}
double QRTXRCLowPass::calcFR(double resistance, double capacitance) const {
    return rc::reciprocalOfTwoPi(resistance, capacitance);
}

double QRTXRCLowPass::calcKfx(double frequency, uint8_t stages) { return rc::lowPassGain(frequency, R, C, stages); }
double QRTXRCLowPass::calcFxK(double gain, uint8_t stages) { return rc::lowPassFrequencyAtGain(gain, R, C, stages); }
double QRTXRCLowPass::calcFifx(double frequency, uint8_t stages) { return rc::lowPassPhase(frequency, R, C, stages); }
