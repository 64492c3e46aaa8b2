#include "calculators/passive/qrtx_reactive_l.h"

#include "circuits/reactance.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

const ui::ScaledFieldDescription QRTXReactiveL::kFrequency{
    .segmentZeroExponent = 0,
    .minExponent = 0,
    .maxExponent = 9,
    .normalizer = ui::FieldNormalizer::UpToGiga,
    .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}}};
const ui::ScaledFieldDescription QRTXReactiveL::kInductivity{
    .segmentZeroExponent = -9,
    .minExponent = -9,
    .maxExponent = 0,
    .decimals = std::nullopt,
    .unitTexts = {{-9, "nH"}, {-6, "µH"}, {-3, "mH"}, {0, "H"}}};
const ui::ScaledFieldDescription QRTXReactiveL::kReactance{.segmentZeroExponent = -3,
                                                           .minExponent = -3,
                                                           .maxExponent = 6,
                                                           .decimals = std::nullopt,
                                                           .unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}}};

namespace {

ui::ScaledFieldDescription withZeroCheck(ui::ScaledFieldDescription description, double minimum, const char* message) {
    description.minimum = minimum;
    description.minimumMessage = message;
    return description;
}

// The frequency is checked only when L is computed, L only when f is computed.
const ui::ScaledFieldDescription kFrequencyChecked =
    withZeroCheck(QRTXReactiveL::kFrequency, 0.001, "The frequerency can't be ZERO! It's DC!");
const ui::ScaledFieldDescription kInductivityChecked =
    withZeroCheck(QRTXReactiveL::kInductivity, 1e-12, "The inductivity can't be ZERO! It's shortcut!");

}  // namespace

QRTXReactiveL::QRTXReactiveL() {
    registerAction("dataInput:", [this](uikit::Responder* s) { dataInput(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
    registerAction("multChange:", [this](uikit::Responder* s) { multChange(s); });
}

void QRTXReactiveL::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

int64_t QRTXReactiveL::goalPlusOne() const { return ui::selectedGoal(selectorGoal) + 1; }

// The checked descriptions differ only in their limits, so they show a value as the plain ones do.
ui::ScaledField QRTXReactiveL::fieldFreq(const ui::ScaledFieldDescription& description) {
    return {description, textEditFreq, selectorFreq, labelFreqMult, mult_f};
}
ui::ScaledField QRTXReactiveL::fieldInductivity(const ui::ScaledFieldDescription& description) {
    return {description, textEditInductiv, selectorIductiv, labelInductivMult, mult_l};
}
ui::ScaledField QRTXReactiveL::fieldXl() { return {kReactance, textEditXL, selectorXL, labelXlMult, mult_xl}; }

void QRTXReactiveL::dataInput(uikit::Responder*) {
    ui::resignAll({textEditFreq, textEditInductiv, textEditXL});
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::goalSelect(uikit::Responder*) {
    ui::applyGoalStyles(goalPlusOne() - 1,
                        {{textEditFreq, selectorFreq}, {textEditInductiv, selectorIductiv}, {textEditXL, selectorXL}});
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::multChange(uikit::Responder*) {
    exponentsFromControls();
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::exponentsFromControls() {
    fieldFreq(kFrequency).exponentFromSegment();
    fieldInductivity(kInductivity).exponentFromSegment();
    fieldXl().exponentFromSegment();
}

void QRTXReactiveL::calculateXl(int64_t goal) {
    if (!calculator) return;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    exponentsFromControls();
    switch (goal) {
        case 1:
            ui::computeGoal(*calculator, &alerts, fieldInductivity(kInductivityChecked), fieldXl(),
                            fieldFreq(kFrequency), circuits::reactance::inductiveFrequency);
            break;
        case 2:
            ui::computeGoal(*calculator, &alerts, fieldFreq(kFrequencyChecked), fieldXl(),
                            fieldInductivity(kInductivity), circuits::reactance::inductance);
            break;
        case 3:
            ui::computeGoal(*calculator, &alerts, fieldFreq(kFrequency), fieldInductivity(kInductivity), fieldXl(),
                            circuits::reactance::inductive);
            break;
        default: break;
    }
    fieldFreq(kFrequency).showUnit();
    fieldInductivity(kInductivity).showUnit();
    fieldXl().showUnit();
}
