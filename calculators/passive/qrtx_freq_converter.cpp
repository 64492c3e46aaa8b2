#include "calculators/passive/qrtx_freq_converter.h"

#include "circuits/wave.h"
#include "ui/actions.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

// Values below a lower limit are reported; values above an upper limit are clamped silently.
const ui::ScaledFieldDescription QRTXFreqConverter::kF{.segmentZeroExponent = 0,
                                                       .minExponent = 0,
                                                       .maxExponent = 9,
                                                       .normalizer = ui::FieldNormalizer::UpToGiga,
                                                       .subUnits = false,
                                                       .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}},
                                                       .minimum = 0.001,
                                                       .minimumMessage = "f (frequerency) can't be ZERO",
                                                       .maximum = 1e12};
const ui::ScaledFieldDescription QRTXFreqConverter::kT{.segmentZeroExponent = -9,
                                                       .minExponent = -9,
                                                       .maxExponent = 0,
                                                       .unitTexts = {{-9, "ns"}, {-6, "µs"}, {-3, "ms"}, {0, "s"}},
                                                       .minimum = 1e-12,
                                                       .minimumMessage = "T (period) can't be ZERO",
                                                       .maximum = 1000};
const ui::ScaledFieldDescription QRTXFreqConverter::kL{.segmentZeroExponent = -3,
                                                       .minExponent = -3,
                                                       .maxExponent = 6,
                                                       .unitTexts = {{-3, "mm"}, {0, "m"}, {3, "km"}, {6, "Mm"}},
                                                       .minimum = 1e-6,
                                                       .minimumMessage = "λ (lenght of wave) can't be ZERO",
                                                       .maximum = 1e9};

namespace {

// The fraction labels: the prefixes of λ, with a blank before the unit.
const ui::ScaledFieldDescription kFraction{
    .minExponent = -3, .maxExponent = 6, .unitTexts = {{-3, " mm"}, {0, " m"}, {3, " km"}, {6, " Mm"}}};

}  // namespace

QRTXFreqConverter::QRTXFreqConverter() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXFreqConverter::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceF(0);
}

void QRTXFreqConverter::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

void QRTXFreqConverter::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditF, textEditL, textEditT});
    interfaceF(ui::senderTag(sender));
}

void QRTXFreqConverter::readF() {
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    f = ui::ScaledField(kF, textEditF, segmentF, labelFm, fm).read(*calculator, &alerts);
}

void QRTXFreqConverter::readT() {
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    t = ui::ScaledField(kT, textEditT, segmentT, labelTm, tm).read(*calculator, &alerts);
}

void QRTXFreqConverter::readL() {
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    l = ui::ScaledField(kL, textEditL, segmentL, labelLm, lm).read(*calculator, &alerts);
}

void QRTXFreqConverter::setF() { ui::ScaledField(kF, textEditF, segmentF, labelFm, fm).show(*calculator, f); }
void QRTXFreqConverter::setT() { ui::ScaledField(kT, textEditT, segmentT, labelTm, tm).show(*calculator, t); }

void QRTXFreqConverter::setL() {
    ui::ScaledField(kL, textEditL, segmentL, labelLm, lm).show(*calculator, l);
    const struct {
        const char* format;
        double factor;
        std::shared_ptr<uikit::Label>* label;
    } fractions[] = {{"λ / 2 = %g", 0.5, &labelL2},
                     {"λ / 4 = %g", 0.25, &labelL4},
                     {"λ / 8 = %g", 0.125, &labelL8},
                     {"λ / 16 = %g", 0.0625, &labelL16}};
    for (const auto& fraction : fractions) {
        if (!*fraction.label) continue;
        ui::showPrefixed(**fraction.label, *calculator, kFraction, fraction.format, l * fraction.factor);
    }
}

void QRTXFreqConverter::interfaceF(int64_t tag) {
    if (!calculator) return;
    // Every field is read, with its alert, even the ones about to be overwritten.
    readL();
    readF();
    readT();
    const auto take = [this](const circuits::wave::Wave& wave) {
        f = wave.frequency;
        t = wave.period;
        l = wave.wavelength;
    };
    switch (tag) {
        case 0: take(circuits::wave::fromFrequency(f)); break;
        case 1: take(circuits::wave::fromPeriod(t)); break;
        case 2: take(circuits::wave::fromWavelength(l)); break;
        default: break;
    }
    setL();
    setF();
    setT();
}
