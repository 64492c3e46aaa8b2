#include "calculators/active/op_amp_stage_screen.h"

#include "ui/actions.h"
#include "ui/parameter_alert.h"

OpAmpStageScreen::OpAmpStageScreen(active::op_amp::Stage stage) : stage_(stage) {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

active::op_amp::Fields OpAmpStageScreen::fields() { return active::op_amp::fieldsOf(*this); }

void OpAmpStageScreen::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    computeStage(active::op_amp::kTagVin);
}

void OpAmpStageScreen::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void OpAmpStageScreen::keyboardClose(uikit::Responder* sender) {
    active::op_amp::resignFields(*this);
    computeStage(ui::senderTag(sender));
}

void OpAmpStageScreen::nominazeE24(uikit::Responder*) {
    if (!calculator) return;
    active::op_amp::snapToE24(fields(), *calculator);
    computeStage(active::op_amp::kTagR1);
}

void OpAmpStageScreen::computeStage(int64_t tag) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    active::op_amp::compute(stage_, tag, fields(), *calculator, alerts);
}
