#include "calculators/active/qrtx_rc_high_pass.h"

#include "calculators/active/qrtx_rc_filter_steps.h"
#include "circuits/rc_filter.h"

namespace steps = rc_filter_screen;
namespace rc = circuits::rc_filter;

QRTXRCHighPass::QRTXRCHighPass() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("calc:", [this](uikit::Responder* s) { calc(s); });
    registerAction("imageChange:", [this](uikit::Responder* s) { imageChange(s); });
}

void QRTXRCHighPass::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    steps::viewDidLoad(*this);
}

void QRTXRCHighPass::connectGraphs() {
    if (imageAFC) imageAFC->setDelegate(sharedAs<AFCFirstOrderUpDelegate>());
    if (imagePFC) imagePFC->setDelegate(sharedAs<PFCFirstOrderUpDelegate>());
}

void QRTXRCHighPass::keyboardClose(uikit::Responder* sender) { steps::keyboardClose(*this, sender); }
void QRTXRCHighPass::calc(uikit::Responder* sender) { steps::calc(*this, sender); }
void QRTXRCHighPass::imageChange(uikit::Responder*) { steps::imageChange(*this); }

void QRTXRCHighPass::GetR() { R = steps::fieldR(*this).read(*calculator); }
void QRTXRCHighPass::GetC() { C = steps::fieldC(*this).read(*calculator); }
void QRTXRCHighPass::GetF() { f = steps::fieldF(*this).read(*calculator); }
void QRTXRCHighPass::GetK() { K = steps::readGain(*calculator, textEditK ? textEditK->text() : std::string()); }
void QRTXRCHighPass::GetN() { N = steps::readStages(textEditN ? textEditN->text() : std::string()); }
void QRTXRCHighPass::GetFx() { fx = steps::fieldFx(*this).read(*calculator); }

void QRTXRCHighPass::SetR() { steps::fieldR(*this).show(*calculator, R); }
void QRTXRCHighPass::SetC() { steps::fieldC(*this).show(*calculator, C); }
void QRTXRCHighPass::SetF() { steps::fieldF(*this).show(*calculator, f); }
void QRTXRCHighPass::SetFx() { steps::fieldFx(*this).show(*calculator, fx); }
void QRTXRCHighPass::SetN() {
    if (textEditN) textEditN->setText(steps::stagesText(N));
}
void QRTXRCHighPass::SetK() {
    if (textEditK) textEditK->setText(steps::gainText(K));
}

double QRTXRCHighPass::calcRC(double capacitance, double frequency) const {
    return rc::reciprocalOfTwoPi(capacitance, frequency);
}
double QRTXRCHighPass::calcCR(double resistance, double frequency) const {
    return rc::reciprocalOfTwoPi(resistance, frequency);
}
double QRTXRCHighPass::calcFR(double resistance, double capacitance) const {
    return rc::reciprocalOfTwoPi(resistance, capacitance);
}

double QRTXRCHighPass::calcKfx(double frequency, uint8_t stages) { return rc::highPassGain(frequency, R, C, stages); }
double QRTXRCHighPass::calcFxK(double gain, uint8_t stages) { return rc::highPassFrequencyAtGain(gain, R, C, stages); }
double QRTXRCHighPass::calcFifx(double frequency, uint8_t stages) { return rc::highPassPhase(frequency, R, C, stages); }
