#include "calculators/active/qrtx_op_amps_negative.h"

#include "ui/actions.h"
#include "ui/parameter_alert.h"

QRTXOpAmpsNegative::QRTXOpAmpsNegative() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

active::op_amp::Fields QRTXOpAmpsNegative::fields() { return active::op_amp::fieldsOf(*this); }

void QRTXOpAmpsNegative::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceOpAmpsNeg(active::op_amp::kTagVin);
}

void QRTXOpAmpsNegative::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXOpAmpsNegative::keyboardClose(uikit::Responder* sender) {
    active::op_amp::resignFields(*this);
    interfaceOpAmpsNeg(ui::senderTag(sender));
}

void QRTXOpAmpsNegative::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    active::op_amp::snapToE24(fields(), *calculator);
    interfaceOpAmpsNeg(active::op_amp::kTagR1);
}

void QRTXOpAmpsNegative::interfaceOpAmpsNeg(int64_t tag) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    active::op_amp::compute(active::op_amp::Stage::Inverting, tag, fields(), *calculator, alerts);
}
