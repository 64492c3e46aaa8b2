#include "calculators/passive/qrtx_reactive_c.h"

#include "circuits/reactance.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

// The checks are those of the inputs: a computed field is never read.
const ui::ScaledFieldDescription QRTXReactiveC::kFrequency{.segmentZeroExponent = 0,
                                                           .minExponent = 0,
                                                           .maxExponent = 9,
                                                           .normalizer = ui::FieldNormalizer::UpToGiga,
                                                           .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}},
                                                           .minimum = 0.001,
                                                           .minimumMessage = "The frequerency can't be ZERO! It's DC!"};
const ui::ScaledFieldDescription QRTXReactiveC::kCapacity{
    .segmentZeroExponent = -12,
    .minExponent = -12,
    .maxExponent = -3,
    .decimals = std::nullopt,
    .unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}},
    .minimum = 1e-15,
    .minimumMessage = "The capacity can't be ZERO! It's break circuit!"};
const ui::ScaledFieldDescription QRTXReactiveC::kReactance{
    .segmentZeroExponent = -3,
    .minExponent = -3,
    .maxExponent = 6,
    .decimals = std::nullopt,
    .unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}},
    .minimum = 1e-6,
    .minimumMessage = "The current can't be ZERO! It's shortcut!"};

QRTXReactiveC::QRTXReactiveC() {
    registerAction("dataInput:", [this](uikit::Responder* s) { dataInput(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
    registerAction("multChange:", [this](uikit::Responder* s) { multChange(s); });
}

void QRTXReactiveC::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

int64_t QRTXReactiveC::goalPlusOne() const { return ui::selectedGoal(selectorGoal) + 1; }

ui::ScaledField QRTXReactiveC::fieldFreq() { return {kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f}; }
ui::ScaledField QRTXReactiveC::fieldCapacity() {
    return {kCapacity, textEditCapacity, selectorCapacity, labelCapacMult, mult_c};
}
ui::ScaledField QRTXReactiveC::fieldXc() { return {kReactance, texEditXC, selectorXC, labelXcMult, mult_xc}; }

void QRTXReactiveC::dataInput(uikit::Responder*) {
    ui::resignAll({textEditFreq, textEditCapacity, texEditXC});
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::goalSelect(uikit::Responder*) {
    ui::applyGoalStyles(goalPlusOne() - 1,
                        {{textEditFreq, selectorFreq}, {textEditCapacity, selectorCapacity}, {texEditXC, selectorXC}});
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::multChange(uikit::Responder*) {
    exponentsFromControls();
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::exponentsFromControls() {
    fieldFreq().exponentFromSegment();
    fieldCapacity().exponentFromSegment();
    fieldXc().exponentFromSegment();
}

void QRTXReactiveC::calculateXc(int64_t goal) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    exponentsFromControls();
    // The inputs are read in the order of their checks.
    switch (goal) {
        case 1:
            ui::computeGoal(*calculator, &alerts, fieldCapacity(), fieldXc(), fieldFreq(),
                            circuits::reactance::capacitiveFrequency);
            break;
        case 2:
            ui::computeGoal(*calculator, &alerts, fieldXc(), fieldFreq(), fieldCapacity(),
                            [](double xc, double f) { return circuits::reactance::capacitance(f, xc); });
            break;
        case 3:
            ui::computeGoal(*calculator, &alerts, fieldCapacity(), fieldFreq(), fieldXc(),
                            [](double c, double f) { return circuits::reactance::capacitive(f, c); });
            break;
        default: break;
    }
    fieldFreq().showUnit();
    fieldCapacity().showUnit();
    fieldXc().showUnit();
}
