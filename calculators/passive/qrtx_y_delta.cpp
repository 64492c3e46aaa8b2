#include "calculators/passive/qrtx_y_delta.h"

#include "circuits/star_delta.h"
#include "ui/actions.h"
#include "ui/scaled_field.h"

// All six resistors alike, clamped silently.
const ui::ScaledFieldDescription QRTXYDelta::kResistor{.segmentZeroExponent = 0,
                                                       .minExponent = 0,
                                                       .maxExponent = 6,
                                                       .parser = ui::FieldParser::SevenDigits,
                                                       .unitTexts = {{0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}},
                                                       .minimum = 0.001,
                                                       .maximum = 1e7};

QRTXYDelta::QRTXYDelta() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXYDelta::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    // The scene's texts are a matching pair: they are only read, not converted.
    readR1();
    readR2();
    readR3();
    readRa();
    readRb();
    readRc();
}

void QRTXYDelta::readR1() {
    r1 = ui::ScaledField(kResistor, textEditR1, segmentR1, labelR1, r1_mult).read(*calculator);
}
void QRTXYDelta::readR2() {
    r2 = ui::ScaledField(kResistor, textEditR2, segmentR2, labelR2, r2_mult).read(*calculator);
}
void QRTXYDelta::readR3() {
    r3 = ui::ScaledField(kResistor, textEditR3, segmentR3, labelR3, r3_mult).read(*calculator);
}
void QRTXYDelta::readRa() {
    ra = ui::ScaledField(kResistor, textEditRa, segmentRa, labelRa, ra_mult).read(*calculator);
}
void QRTXYDelta::readRb() {
    rb = ui::ScaledField(kResistor, textEditRb, segmentRb, labelRb, rb_mult).read(*calculator);
}
void QRTXYDelta::readRc() {
    rc = ui::ScaledField(kResistor, textEditRc, segmentRc, labelRc, rc_mult).read(*calculator);
}
void QRTXYDelta::setR1() { ui::ScaledField(kResistor, textEditR1, segmentR1, labelR1, r1_mult).show(*calculator, r1); }
void QRTXYDelta::setR2() { ui::ScaledField(kResistor, textEditR2, segmentR2, labelR2, r2_mult).show(*calculator, r2); }
void QRTXYDelta::setR3() { ui::ScaledField(kResistor, textEditR3, segmentR3, labelR3, r3_mult).show(*calculator, r3); }
void QRTXYDelta::setRa() { ui::ScaledField(kResistor, textEditRa, segmentRa, labelRa, ra_mult).show(*calculator, ra); }
void QRTXYDelta::setRb() { ui::ScaledField(kResistor, textEditRb, segmentRb, labelRb, rb_mult).show(*calculator, rb); }
void QRTXYDelta::setRc() { ui::ScaledField(kResistor, textEditRc, segmentRc, labelRc, rc_mult).show(*calculator, rc); }

void QRTXYDelta::keyboardClose(uikit::Responder* sender) {
    if (!calculator) return;
    ui::resignAll({textEditR1, textEditR2, textEditR3, textEditRa, textEditRb, textEditRc});
    const int64_t tag = ui::senderTag(sender);
    // Only the edited field is read; the others keep the values of earlier edits and
    // conversions, at full precision.
    if (tag >= 1 && tag <= 3) {
        if (tag == 1) readR1();
        if (tag == 2) readR2();
        if (tag == 3) readR3();
        const auto delta = circuits::star_delta::deltaFromStar({r1, r2, r3});
        ra = delta.ra;
        rb = delta.rb;
        rc = delta.rc;
    } else if (tag >= 4 && tag <= 6) {
        if (tag == 4) readRa();
        if (tag == 5) readRb();
        if (tag == 6) readRc();
        const auto star = circuits::star_delta::starFromDelta({ra, rb, rc});
        r1 = star.r1;
        r2 = star.r2;
        r3 = star.r3;
    }
    setR1();
    setR2();
    setR3();
    setRa();
    setRb();
    setRc();
}
