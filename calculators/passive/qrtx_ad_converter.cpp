#include "calculators/passive/qrtx_ad_converter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "circuits/ad_converter.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "ui/actions.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

constexpr double kVoltageLimit = 50;
constexpr int64_t kMaxDigits = 30;
constexpr int64_t kAnalogTag = 2;
constexpr const char* kReferenceOrder = "Vref1 can't be less or equal Vref0";

}  // namespace

const ui::ScaledFieldDescription QRTXADConverter::kVio{.segmentZeroExponent = -3,
                                                       .minExponent = -3,
                                                       .maxExponent = 0,
                                                       .parser = ui::FieldParser::Signed,
                                                       .unitTexts = {{-3, "mV"}, {0, "V"}},
                                                       .minimum = -kVoltageLimit,
                                                       .maximum = kVoltageLimit};

namespace {

const ui::ScaledFieldDescription kStep{.minExponent = -9,
                                       .maxExponent = 0,
                                       .subUnits = true,
                                       .decimals = 6,
                                       .unitTexts = {{-9, "nV"}, {-6, "µV"}, {-3, "mV"}, {0, "V"}}};

// Just below and just above a reference, on either side of zero, so that Vref0 < Vref1 holds
// however the references are signed: 1 % of the reference away from it, 1 mV away from 0 V.
constexpr double kReferenceGap = 0.01;
constexpr double kGapAtZero = 0.001;

double justBelow(double reference) {
    if (reference > 0) return (1 - kReferenceGap) * reference;
    if (reference < 0) return (1 + kReferenceGap) * reference;
    return -kGapAtZero;
}

double justAbove(double reference) {
    if (reference > 0) return (1 + kReferenceGap) * reference;
    if (reference < 0) return (1 - kReferenceGap) * reference;
    return kGapAtZero;
}

// A zero rounded from a tiny negative value shows as 0, not -0.
double unsignedZero(double x) { return x == 0 ? 0.0 : x; }

}  // namespace

QRTXADConverter::QRTXADConverter() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXADConverter::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    vref0 = 0;
    vref1 = 5;
    interfaceADC(0);
}

ui::ScaledField QRTXADConverter::fieldVio() { return {kVio, textEditVio, segmentVio, labelViom, viom}; }

void QRTXADConverter::alert(const char* message) {
    ui::showParameterError(sharedAs<uikit::AlertViewDelegate>(), message);
}

void QRTXADConverter::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXADConverter::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditVio, textEditDigits, textEditDValue, textEditVref0, textEditVref1});
    interfaceADC(ui::senderTag(sender));
}

// Reading

void QRTXADConverter::readVref0() {
    double value = std::clamp(calculator->textToDoublePM(textEditVref0->text(), 0), -kVoltageLimit, kVoltageLimit);
    // Vref1 is not read yet: the comparison is with the one of the previous computation.
    if (value >= vref1) {
        value = justBelow(vref1);
        alert(kReferenceOrder);
    }
    vref0 = value;
}

void QRTXADConverter::readVref1() {
    double value = std::clamp(calculator->textToDoublePM(textEditVref1->text(), 0), -kVoltageLimit, kVoltageLimit);
    if (value <= vref0) {
        value = justAbove(vref0);
        alert(kReferenceOrder);
    }
    vref1 = value;
}

void QRTXADConverter::readVio() { vio = fieldVio().read(*calculator); }

void QRTXADConverter::readDigits() {
    const double bits = std::trunc(calculator->textToDouble(textEditDigits->text(), 0));
    digits = bits > kMaxDigits ? kMaxDigits : bits < 1 ? 1 : static_cast<int64_t>(bits);
    steps = static_cast<int64_t>(circuits::ad_converter::steps(digits));
}

void QRTXADConverter::readDValue() {
    // A code is a whole number: the digits left of the decimal separator, taken exactly (the
    // value readers would round a code above 9999 to four digits).
    const std::string text = textEditDValue->text();
    const std::size_t separator = text.find_last_of(".,");
    const uint64_t code = calculator->textToDec(separator == std::string::npos ? text : text.substr(0, separator));
    const auto highest = static_cast<uint64_t>(steps - 1);
    dvalue = static_cast<int64_t>(std::min(code, highest));
}

// Showing

void QRTXADConverter::setVref0() {
    textEditVref0->setText(foundation::format("%g", unsignedZero(calculator->qrtx_round3_float(vref0, 3))));
}

void QRTXADConverter::setVref1() {
    textEditVref1->setText(foundation::format("%g", unsignedZero(calculator->qrtx_round3_float(vref1, 3))));
}

void QRTXADConverter::setVstep() {
    const ui::PrefixedValue shown = ui::splitPrefixed(*calculator, kStep, vstep);
    labelVstep->setText(shown.finite ? foundation::format("V      = %g %@", shown.mantissa, shown.unit)
                                     : std::string());
}

void QRTXADConverter::setVio() {
    const double magnitude = std::fabs(vio);
    const int64_t exponent =
        std::clamp<int64_t>(calculator->normalizeValue(magnitude, true).exponent, kVio.minExponent, kVio.maxExponent);
    viom = exponent;
    segmentVio->setSelectedSegmentIndex((exponent - kVio.segmentZeroExponent) / 3);
    const double mantissa = calculator->qrtx_round(magnitude / std::pow(10.0, static_cast<double>(exponent)), 6);
    textEditVio->setText(foundation::format("%g", unsignedZero(vio < 0 ? -mantissa : mantissa)));
    fieldVio().showUnit();
}

void QRTXADConverter::setDValue() { textEditDValue->setText(foundation::format("%d", dvalue)); }

void QRTXADConverter::setSteps() {
    labelSteps->setText(foundation::format(foundation::localizedString("%i steps"), steps));
}

void QRTXADConverter::setDigits() { textEditDigits->setText(foundation::format("%d", digits)); }

// The computation

void QRTXADConverter::interfaceADC(int64_t tag) {
    readVref0();
    readVref1();
    readVio();
    readDigits();
    readDValue();
    // The reads keep Vref0 below Vref1, so the step is positive.
    const auto stepCount = static_cast<double>(steps);
    switch (tag) {
        case kAnalogTag: {
            if (vio > vref1) {
                vio = vref1;
                alert("Vin/out can't be more than Vref1");
            }
            if (vio < vref0) {
                vio = vref0;
                alert("Vin/out can't be less than Vref0");
            }
            vstep = circuits::ad_converter::stepVoltage(vref0, vref1, stepCount);
            dvalue = circuits::ad_converter::code(vio, vref0, vstep, stepCount);
            vio = circuits::ad_converter::voltage(dvalue, vref0, vstep);
            break;
        }
        case 0:
        case 1:
        case 3:
        case 4:  // the code stays and the voltage follows
            vstep = circuits::ad_converter::stepVoltage(vref0, vref1, stepCount);
            vio = circuits::ad_converter::voltage(dvalue, vref0, vstep);
            break;
        default: break;
    }
    setVref0();
    setVref1();
    setVstep();
    setVio();
    setDValue();
    setSteps();
    setDigits();
}
