#include "calculators/passive/qrtx_charging_capacitor.h"

#include <string>

#include "circuits/rc_charging.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "ui/actions.h"
#include "ui/goal_choice_alert.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

using foundation::localizedString;

std::map<int64_t, std::string> timeUnits() { return {{-9, "ns"}, {-6, "µs"}, {-3, "ms"}, {0, "s"}}; }

}  // namespace

// Field table. The limits hold for typed values only; computed ones are shown as they come.
const ui::ScaledFieldDescription QRTXChargingCapacitor::kR{.segmentZeroExponent = 0,
                                                           .minExponent = 0,
                                                           .maxExponent = 6,
                                                           .subUnits = false,
                                                           .unitTexts = {{0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}},
                                                           .minimum = 0.001,
                                                           .minimumMessage = "R can't be ZERO",
                                                           .maximum = 1e9};
const ui::ScaledFieldDescription QRTXChargingCapacitor::kC{
    .segmentZeroExponent = -12,
    .minExponent = -12,
    .maxExponent = -3,
    .unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}},
    .minimum = 1e-13,
    .minimumMessage = "C can't be ZERO",
    .maximum = 10};
const ui::ScaledFieldDescription QRTXChargingCapacitor::kV{.segmentZeroExponent = -3,
                                                           .minExponent = -3,
                                                           .maxExponent = 3,
                                                           .unitTexts = {{-3, "mV"}, {0, "V"}, {3, "kV"}},
                                                           .minimum = 1e-6,
                                                           .minimumMessage = "V can't be ZERO",
                                                           .maximum = 1e6};
const ui::ScaledFieldDescription QRTXChargingCapacitor::kT{.segmentZeroExponent = -9,
                                                           .minExponent = -9,
                                                           .maxExponent = 0,
                                                           .unitTexts = timeUnits(),
                                                           .minimum = 1e-12,
                                                           .minimumMessage = "t can't be ZERO",
                                                           .maximum = 99999};
const ui::ScaledFieldDescription QRTXChargingCapacitor::kTx{.segmentZeroExponent = -9,
                                                            .minExponent = -9,
                                                            .maxExponent = 0,
                                                            .unitTexts = timeUnits(),
                                                            .minimum = 1e-12,
                                                            .minimumReplacement = 0.0,
                                                            .maximum = 99999};
namespace {

// The fraction, typed and shown in percent.
const ui::ScaledFieldDescription kCp{
    .segmentZeroExponent = -2, .minExponent = -2, .maxExponent = -2, .decimals = 2, .minimum = 0.0, .maximum = 0.999};

// The figures, under every prefix the split gives.
const ui::ScaledFieldDescription kCurrent{
    .minExponent = -12,
    .maxExponent = 6,
    .unitTexts = {{-12, " pA"}, {-9, " nA"}, {-6, " µA"}, {-3, " mA"}, {0, " A"}, {3, " kA"}, {6, " MA"}}};
const ui::ScaledFieldDescription kCharge{
    .minExponent = -12,
    .maxExponent = 6,
    .unitTexts = {{-12, " pC"}, {-9, " nC"}, {-6, " µC"}, {-3, " mC"}, {0, " C"}, {3, " kC"}, {6, " MC"}}};

constexpr int64_t kTauTag = 3;
constexpr const char* kGoalTitle = "Select goal";
constexpr int64_t kCapacitorButton = 0;
constexpr int64_t kResistorButton = 1;

}  // namespace

QRTXChargingCapacitor::QRTXChargingCapacitor() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("sliderChan:", [this](uikit::Responder* s) { sliderChan(s); });
}

void QRTXChargingCapacitor::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCC(0);
}

ui::ScaledField QRTXChargingCapacitor::fieldR() { return {kR, textEditR, segmentR, labelRm, rm}; }
ui::ScaledField QRTXChargingCapacitor::fieldC() { return {kC, textEditC, segmentC, labelCm, cm}; }
ui::ScaledField QRTXChargingCapacitor::fieldV() { return {kV, textEditV, segmentV, labelVm, vm}; }
ui::ScaledField QRTXChargingCapacitor::fieldT() { return {kT, textEditT, segmentT, labelTm, tm}; }
ui::ScaledField QRTXChargingCapacitor::fieldTx() { return {kTx, textEditTx, segmentTx, labelTxm, txm}; }
ui::ScaledField QRTXChargingCapacitor::fieldCp() { return {kCp, textEditCp, cpm}; }

double QRTXChargingCapacitor::readChecked(const ui::ScaledField& field) {
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    return field.read(*calculator, &alerts);
}

void QRTXChargingCapacitor::readR() { r = readChecked(fieldR()); }
void QRTXChargingCapacitor::setR() { fieldR().show(*calculator, r); }
void QRTXChargingCapacitor::readC() { c = readChecked(fieldC()); }
void QRTXChargingCapacitor::setC() { fieldC().show(*calculator, c); }
void QRTXChargingCapacitor::readV() { v = readChecked(fieldV()); }
void QRTXChargingCapacitor::setV() { fieldV().show(*calculator, v); }
void QRTXChargingCapacitor::readT() { t = readChecked(fieldT()); }
void QRTXChargingCapacitor::setT() { fieldT().show(*calculator, t); }
void QRTXChargingCapacitor::readTx() { tx = readChecked(fieldTx()); }
void QRTXChargingCapacitor::setTx() { fieldTx().show(*calculator, tx); }
void QRTXChargingCapacitor::readCp() { cp = readChecked(fieldCp()); }

void QRTXChargingCapacitor::setCp() {
    sliderCp->setValue(static_cast<float>(cp), true);
    fieldCp().show(*calculator, cp);
}

void QRTXChargingCapacitor::setImax() {
    ui::showPrefixed(*labelImax, *calculator, kCurrent, "%g", circuits::rc_charging::peakCurrent(v, r));
}

void QRTXChargingCapacitor::setQmax() {
    ui::showPrefixed(*labelQmax, *calculator, kCharge, "%g", circuits::rc_charging::fullCharge(c, v));
}

void QRTXChargingCapacitor::setIx() {
    ui::showPrefixed(*labelItx, *calculator, kCurrent, "I (tx) = %g", circuits::rc_charging::currentAt(v, cp, r));
}

void QRTXChargingCapacitor::setQx() {
    // The charge gathered by tx is the charged fraction of the full charge.
    ui::showPrefixed(*labelQtx, *calculator, kCharge, "Q (tx) = %g", circuits::rc_charging::chargeAt(c, v, cp));
}

void QRTXChargingCapacitor::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditC, textEditCp, textEditR, textEditT, textEditTx, textEditV});
    const int64_t tag = ui::senderTag(sender);
    if (tag == kTauTag) {
        // The typed τ is read when a button is pressed.
        ui::showGoalChoice(sharedAs<uikit::AlertViewDelegate>(), kGoalTitle, "Which parameter do You want to Compute?",
                           {"C", "R"});
        return;
    }
    interfaceCC(tag);
}

void QRTXChargingCapacitor::sliderChan(uikit::Responder*) {
    const float percent = static_cast<float>(sliderCp->value() * 100);
    textEditCp->setText(foundation::format("%g", calculator->qrtx_round(percent, 3)));
    interfaceCC(sliderCp->tag());
}

void QRTXChargingCapacitor::alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) {
    if (!alertView || alertView->title() != localizedString(kGoalTitle)) return;
    if (buttonIndex == kCapacitorButton) interfaceCC(10);
    if (buttonIndex == kResistorButton) interfaceCC(11);
}

void QRTXChargingCapacitor::interfaceCC(int64_t code) {
    // Every input is read and checked, also the one about to be computed.
    readR();
    setR();
    readC();
    setC();
    readV();
    setV();
    readT();
    setT();
    readTx();
    setTx();
    readCp();
    setCp();
    // τ, R and C are never 0 here (their lower limits), and cp stays below 1.
    // The goal first: τ from R and C, or C or R from τ.
    bool computed = true;
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5:
            t = circuits::rc_charging::timeConstant(r, c);
            setT();
            break;
        case 10:
            c = circuits::rc_charging::capacitance(t, r);
            setC();
            break;
        case 11:
            r = circuits::rc_charging::resistance(t, c);
            setR();
            break;
        default: computed = false; break;
    }
    // Then the charge by tx: an edit of the charged part (5) gives the time, any other the part.
    if (computed && code == 5) {
        tx = circuits::rc_charging::timeToCharge(cp, t);
        setTx();
    } else if (computed) {
        cp = circuits::rc_charging::chargedFraction(tx, t);
        setCp();
    }
    setImax();
    setQmax();
    setIx();
    setQx();
}
