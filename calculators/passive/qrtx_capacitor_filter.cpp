#include "calculators/passive/qrtx_capacitor_filter.h"

#include <algorithm>

#include "circuits/smoothing_capacitor.h"
#include "platform/foundation/format.h"
#include "platform/uikit/image.h"
#include "ui/actions.h"
#include "ui/pad.h"
#include "ui/scaled_field.h"

namespace {

// Every field reads seven digits and clamps silently.
ui::ScaledFieldDescription field(int64_t segmentZero, int64_t maxExponent, std::optional<double> minimum,
                                 std::optional<double> maximum, std::map<int64_t, std::string> units) {
    ui::ScaledFieldDescription description;
    description.segmentZeroExponent = segmentZero;
    description.minExponent = segmentZero;
    description.maxExponent = maxExponent;
    description.parser = ui::FieldParser::SevenDigits;
    description.unitTexts = std::move(units);
    description.minimum = minimum;
    description.maximum = maximum;
    return description;
}

}  // namespace

const ui::ScaledFieldDescription QRTXCapacitorFilter::kF = field(0, 3, 1, 30000, {{0, "Hz"}, {3, "kHz"}});
const ui::ScaledFieldDescription QRTXCapacitorFilter::kC =
    field(-9, 0, 1e-9, 100, {{-9, "nF"}, {-6, "µF"}, {-3, "mF"}, {0, "F"}});
const ui::ScaledFieldDescription QRTXCapacitorFilter::kI = field(-6, 0, 1e-6, 1000, {{-6, "µA"}, {-3, "mA"}, {0, "A"}});
const ui::ScaledFieldDescription QRTXCapacitorFilter::kU = field(-3, 0, 0.001, 1000, {{-3, "mV"}, {0, "V"}});
// The ripple is limited by U first, so its own clamps follow in getdU.
const ui::ScaledFieldDescription QRTXCapacitorFilter::kdU =
    field(-6, 0, std::nullopt, std::nullopt, {{-6, "µV"}, {-3, "mV"}, {0, "V"}});

namespace {

constexpr double kRippleMinimum = 1e-9;
constexpr double kRippleMaximum = 100;

const char* const kSchemes[] = {"half-wave_rect.png", "full-wave_rect.png", "three-phase_rect.png"};

bool percentMode(const std::shared_ptr<uikit::SegmentedControl>& segment) {
    return segment && segment->selectedSegmentIndex() == QRTXCapacitorFilter::kPercentSegment;
}

}  // namespace

QRTXCapacitorFilter::QRTXCapacitorFilter() {
    registerAction("changeRectType:", [this](uikit::Responder* s) { changeRectType(s); });
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXCapacitorFilter::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    calcC();
}

void QRTXCapacitorFilter::changeRectType(uikit::Responder* sender) {
    const int64_t kind = segmentRectifierType ? segmentRectifierType->selectedSegmentIndex() : -1;
    if (imageScheme && kind >= 0 && kind < 3) {
        imageScheme->setImage(uikit::Image::imageNamed(ui::padSuffixed(kSchemes[kind])));
    }
    keyboardClose(sender);
}

void QRTXCapacitorFilter::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textF, textC, textI, textU, textdU});
    if (ui::senderTag(sender) == 2) {
        calcdU();
    } else {
        calcC();
    }
}

double QRTXCapacitorFilter::pulses() const {
    // One segment is always selected; a control without one counts as half-wave.
    const int64_t kind = segmentRectifierType ? segmentRectifierType->selectedSegmentIndex() : 0;
    return static_cast<double>(std::max<int64_t>(kind, 0) + 1);
}

void QRTXCapacitorFilter::getF() { f = ui::ScaledField(kF, textF, segmentF, labelF, fm).read(*calculator); }
void QRTXCapacitorFilter::getC() { C = ui::ScaledField(kC, textC, segmentC, labelC, Cm).read(*calculator); }
void QRTXCapacitorFilter::getI() { I = ui::ScaledField(kI, textI, segmentI, labelI, Im).read(*calculator); }
void QRTXCapacitorFilter::getU() { U = ui::ScaledField(kU, textU, segmentU, labelU, Um).read(*calculator); }

void QRTXCapacitorFilter::getdU() {
    if (percentMode(segmentdU)) {
        const std::string text = textdU ? textdU->text() : std::string();
        dU = U * calculator->textToDouble6(text, 0) / 100;
    } else {
        dU = ui::ScaledField(kdU, textdU, segmentdU, labeldU, dUm).readUnclamped(*calculator);
    }
    dU = std::min(dU, U);
    dU = std::clamp(dU, kRippleMinimum, kRippleMaximum);
}

void QRTXCapacitorFilter::setF() { ui::ScaledField(kF, textF, segmentF, labelF, fm).show(*calculator, f); }
void QRTXCapacitorFilter::setC() { ui::ScaledField(kC, textC, segmentC, labelC, Cm).show(*calculator, C); }
void QRTXCapacitorFilter::setI() { ui::ScaledField(kI, textI, segmentI, labelI, Im).show(*calculator, I); }
void QRTXCapacitorFilter::setU() { ui::ScaledField(kU, textU, segmentU, labelU, Um).show(*calculator, U); }

void QRTXCapacitorFilter::setdU() {
    if (percentMode(segmentdU)) {
        if (textdU) textdU->setText(foundation::format("%g", dU / U * 100));
        if (labeldU) labeldU->setText("%");
    } else {
        ui::ScaledField(kdU, textdU, segmentdU, labeldU, dUm).show(*calculator, dU);
    }
}

void QRTXCapacitorFilter::readAll() {
    getF();
    getC();
    getI();
    getU();
    getdU();
}

void QRTXCapacitorFilter::showAll() {
    setF();
    setC();
    setI();
    setU();
    setdU();
}

void QRTXCapacitorFilter::calcC() {
    if (!calculator) return;
    readAll();
    // f, the ripple and the pulses are at least 1, 1e-9 and 1: C stays finite.
    C = circuits::smoothing_capacitor::capacitance(I, f, dU, pulses());
    showAll();
}

void QRTXCapacitorFilter::calcdU() {
    if (!calculator) return;
    readAll();
    dU = std::min(circuits::smoothing_capacitor::ripple(I, f, C, pulses()), U);
    showAll();
}
