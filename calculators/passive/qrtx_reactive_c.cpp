#include "calculators/passive/qrtx_reactive_c.h"

#include "calculators/passive/passive_support.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The checks are those of the inputs: a computed field is never read.
const ui::ScaledFieldSpec kFrequency = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = 0;
    spec.minExponent = 0;
    spec.maxExponent = 9;
    spec.normalizer = ui::FieldNormalizer::UpToGiga;
    spec.unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}};
    spec.minimum = 0.001;
    spec.minimumMessage = "The frequerency can't be ZERO! It's DC!";
    return spec;
}();

const ui::ScaledFieldSpec kCapacity = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -12;
    spec.minExponent = -12;
    spec.maxExponent = -3;
    spec.decimals.reset();
    spec.unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}};
    spec.minimum = 1e-15;
    spec.minimumMessage = "The capacity can't be ZERO! It's break circuit!";
    return spec;
}();

const ui::ScaledFieldSpec kReactance = [] {
    ui::ScaledFieldSpec spec;
    spec.segmentZeroExponent = -3;
    spec.minExponent = -3;
    spec.maxExponent = 6;
    spec.decimals.reset();
    spec.unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}};
    spec.minimum = 1e-6;
    spec.minimumMessage = "The current can't be ZERO! It's shortcut!";
    return spec;
}();

}  // namespace

QRTXReactiveC::QRTXReactiveC() {
    outlet("textEditFreq", textEditFreq);
    outlet("textEditCapacity", textEditCapacity);
    outlet("texEditXC", texEditXC);
    outlet("selectorFreq", selectorFreq);
    outlet("selectorCapacity", selectorCapacity);
    outlet("selectorXC", selectorXC);
    outlet("selectorGoal", selectorGoal);
    outlet("labelFreqMult", labelFreqMult);
    outlet("labelCapacMult", labelCapacMult);
    outlet("labelXcMult", labelXcMult);
    registerAction("dataInput:", [this](uikit::Responder* s) { dataInput(s); });
    registerAction("goalSelect:", [this](uikit::Responder* s) { goalSelect(s); });
    registerAction("multChange:", [this](uikit::Responder* s) { multChange(s); });
}

void QRTXReactiveC::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::viewDidUnload() {
    textEditFreq.reset();
    textEditCapacity.reset();
    texEditXC.reset();
    selectorFreq.reset();
    selectorCapacity.reset();
    selectorXC.reset();
    selectorGoal.reset();
    labelFreqMult.reset();
    labelCapacMult.reset();
    labelXcMult.reset();
    uikit::ViewController::viewDidUnload();
}

bool QRTXReactiveC::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    return orientation == uikit::InterfaceOrientation::Portrait;
}

void QRTXReactiveC::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

int64_t QRTXReactiveC::goalPlusOne() const { return (selectorGoal ? selectorGoal->selectedSegmentIndex() : -1) + 1; }

void QRTXReactiveC::dataInput(uikit::Responder*) {
    passive::resignAll({textEditFreq.get(), textEditCapacity.get(), texEditXC.get()});
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::goalSelect(uikit::Responder*) {
    passive::applyGoalStyles(goalPlusOne() - 1, {{textEditFreq.get(), selectorFreq.get()},
                                                 {textEditCapacity.get(), selectorCapacity.get()},
                                                 {texEditXC.get(), selectorXC.get()}});
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::multChange(uikit::Responder*) {
    exponentsFromControls();
    calculateXc(goalPlusOne());
}

void QRTXReactiveC::exponentsFromControls() {
    ui::ScaledField(kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f).exponentFromSegment();
    ui::ScaledField(kCapacity, textEditCapacity, selectorCapacity, labelCapacMult, mult_c).exponentFromSegment();
    ui::ScaledField(kReactance, texEditXC, selectorXC, labelXcMult, mult_xc).exponentFromSegment();
}

void QRTXReactiveC::calculateXc(int64_t goal) {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    const ui::ScaledField frequency(kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f);
    const ui::ScaledField capacity(kCapacity, textEditCapacity, selectorCapacity, labelCapacMult, mult_c);
    const ui::ScaledField reactance(kReactance, texEditXC, selectorXC, labelXcMult, mult_xc);

    exponentsFromControls();
    // Each field is read with its check, so the reads come in the order of the checks.
    switch (goal) {
        case 1: {
            const double c = capacity.read(calc, &alerts);
            const double xc = reactance.read(calc, &alerts);
            capacity.show(calc, c);
            reactance.show(calc, xc);
            frequency.show(calc, 1 / (((c * xc) * 2) * kPi));
            break;
        }
        case 2: {
            const double xc = reactance.read(calc, &alerts);
            const double f = frequency.read(calc, &alerts);
            reactance.show(calc, xc);
            frequency.show(calc, f);
            capacity.show(calc, 1 / (((xc * f) * 2) * kPi));
            break;
        }
        case 3: {
            const double c = capacity.read(calc, &alerts);
            const double f = frequency.read(calc, &alerts);
            frequency.show(calc, f);
            capacity.show(calc, c);
            reactance.show(calc, 1 / (((c * f) * 2) * kPi));
            break;
        }
        default:
            break;
    }
    frequency.showUnit();
    capacity.showUnit();
    reactance.showUnit();
}
