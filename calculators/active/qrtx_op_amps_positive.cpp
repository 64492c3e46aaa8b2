#include "calculators/active/qrtx_op_amps_positive.h"

#include "ui/actions.h"
#include "ui/parameter_alert.h"

QRTXOpAmpsPositive::QRTXOpAmpsPositive() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

active::op_amp::Fields QRTXOpAmpsPositive::fields() { return active::op_amp::fieldsOf(*this); }

void QRTXOpAmpsPositive::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceOpAmpsPos(active::op_amp::kTagVin);
}

void QRTXOpAmpsPositive::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXOpAmpsPositive::keyboardClose(uikit::Responder* sender) {
    active::op_amp::resignFields(*this);
    interfaceOpAmpsPos(ui::senderTag(sender));
}

void QRTXOpAmpsPositive::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    active::op_amp::snapToE24(fields(), *calculator);
    interfaceOpAmpsPos(active::op_amp::kTagR1);
}

void QRTXOpAmpsPositive::interfaceOpAmpsPos(int64_t tag) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    active::op_amp::compute(active::op_amp::Stage::NonInverting, tag, fields(), *calculator, alerts);
}
