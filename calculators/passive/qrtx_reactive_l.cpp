#include "calculators/passive/qrtx_reactive_l.h"

#include "calculators/passive/passive_support.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

constexpr double kPi = 3.141592653589793;

const ui::ScaledFieldSpec kFrequency = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = 0;
    spec.minExponent = 0;
    spec.maxExponent = 9;
    spec.normalizer = ui::FieldNormalizer::UpToGiga;
    spec.unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}};
    return spec;
}();

const ui::ScaledFieldSpec kInductivity = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -9;
    spec.minExponent = -9;
    spec.maxExponent = 0;
    spec.decimals.reset();
    spec.unitTexts = {{-9, "nH"}, {-6, "µH"}, {-3, "mH"}, {0, "H"}};
    return spec;
}();

const ui::ScaledFieldSpec kReactance = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -3;
    spec.minExponent = -3;
    spec.maxExponent = 6;
    spec.decimals.reset();
    spec.unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}};
    return spec;
}();

// The frequency is checked only when L is computed, L only when f is computed.
const ui::ScaledFieldSpec kFrequencyChecked = [] {
    ui::ScaledFieldSpec spec = kFrequency;
    spec.minimum = 0.001;
    spec.minimumMessage = "The frequerency can't be ZERO! It's DC!";
    return spec;
}();

const ui::ScaledFieldSpec kInductivityChecked = [] {
    ui::ScaledFieldSpec spec = kInductivity;
    spec.minimum = 1e-12;
    spec.minimumMessage = "The inductivity can't be ZERO! It's shortcut!";
    return spec;
}();

}  // namespace

QRTXReactiveL::QRTXReactiveL() {
    outlet("textEditFreq", textEditFreq);
    outlet("textEditInductiv", textEditInductiv);
    outlet("textEditXL", textEditXL);
    outlet("selectorFreq", selectorFreq);
    outlet("selectorIductiv", selectorIductiv);
    outlet("selectorXL", selectorXL);
    outlet("selectorGoal", selectorGoal);
    outlet("labelFreqMult", labelFreqMult);
    outlet("labelInductivMult", labelInductivMult);
    outlet("labelXlMult", labelXlMult);
    registerAction("dataInput:", [this](uikit::Responder* s) { dataInput(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
    registerAction("multChange:", [this](uikit::Responder* s) { multChange(s); });
}

void QRTXReactiveL::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::viewDidUnload() {
    textEditFreq.reset();
    textEditInductiv.reset();
    textEditXL.reset();
    selectorFreq.reset();
    selectorIductiv.reset();
    selectorXL.reset();
    selectorGoal.reset();
    labelFreqMult.reset();
    labelInductivMult.reset();
    labelXlMult.reset();
    uikit::ViewController::viewDidUnload();
}

bool QRTXReactiveL::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    return orientation == uikit::InterfaceOrientation::Portrait;
}

void QRTXReactiveL::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

int64_t QRTXReactiveL::goalPlusOne() const { return (selectorGoal ? selectorGoal->selectedSegmentIndex() : -1) + 1; }

void QRTXReactiveL::dataInput(uikit::Responder*) {
    passive::resignAll({textEditFreq.get(), textEditInductiv.get(), textEditXL.get()});
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::goalSelect(uikit::Responder*) {
    passive::applyGoalStyles(goalPlusOne() - 1, {{textEditFreq.get(), selectorFreq.get()},
                                                 {textEditInductiv.get(), selectorIductiv.get()},
                                                 {textEditXL.get(), selectorXL.get()}});
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::multChange(uikit::Responder*) {
    exponentsFromControls();
    calculateXl(goalPlusOne());
}

void QRTXReactiveL::exponentsFromControls() {
    ui::ScaledField(kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f).exponentFromSegment();
    ui::ScaledField(kInductivity, textEditInductiv, selectorIductiv, labelInductivMult, mult_l).exponentFromSegment();
    ui::ScaledField(kReactance, textEditXL, selectorXL, labelXlMult, mult_xl).exponentFromSegment();
}

void QRTXReactiveL::calculateXl(int64_t goal) {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    const auto frequency = [&](const ui::ScaledFieldSpec& spec) {
        return ui::ScaledField(spec, textEditFreq, selectorFreq, labelFreqMult, mult_f);
    };
    const auto inductivity = [&](const ui::ScaledFieldSpec& spec) {
        return ui::ScaledField(spec, textEditInductiv, selectorIductiv, labelInductivMult, mult_l);
    };
    const ui::ScaledField reactance(kReactance, textEditXL, selectorXL, labelXlMult, mult_xl);

    exponentsFromControls();
    switch (goal) {
        case 1: {
            const double l = inductivity(kInductivityChecked).read(calc, &alerts);
            const double xl = reactance.read(calc);
            inductivity(kInductivity).show(calc, l);
            reactance.show(calc, xl);
            frequency(kFrequency).show(calc, xl / ((l + l) * kPi));
            break;
        }
        case 2: {
            const double f = frequency(kFrequencyChecked).read(calc, &alerts);
            const double xl = reactance.read(calc);
            reactance.show(calc, xl);
            frequency(kFrequency).show(calc, f);
            inductivity(kInductivity).show(calc, xl / ((f + f) * kPi));
            break;
        }
        case 3: {
            const double f = frequency(kFrequency).read(calc);
            const double l = inductivity(kInductivity).read(calc);
            frequency(kFrequency).show(calc, f);
            inductivity(kInductivity).show(calc, l);
            reactance.show(calc, ((f * l) * 2) * kPi);
            break;
        }
        default:
            break;
    }
    frequency(kFrequency).showUnit();
    inductivity(kInductivity).showUnit();
    reactance.showUnit();
}
