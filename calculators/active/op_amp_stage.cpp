#include "calculators/active/op_amp_stage.h"

#include <cmath>

#include "calculators/active/active_controls.h"

namespace active::op_amp {

namespace oa = circuits::op_amp_stages;

namespace {

ui::ScaledFieldDescription resistor(const char* zeroMessage) {
    return {.segmentZeroExponent = 0,
            .minExponent = 0,
            .maxExponent = 6,
            .subUnits = false,
            .unitTexts = {{0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}},
            .minimum = 0.001,
            .minimumMessage = zeroMessage};
}

ui::ScaledFieldDescription volts(Stage stage) {
    const bool inverting = stage == Stage::Inverting;
    return {.segmentZeroExponent = -6,
            .minExponent = -6,
            .maxExponent = 0,
            .parser = inverting ? ui::FieldParser::Signed : ui::FieldParser::FourDigits,
            .exponentFromMagnitude = inverting,
            .unitTexts = {{-6, "µV"}, {-3, "mV"}, {0, "V"}}};
}

const ui::ScaledFieldDescription kR1 = resistor("R1 can't be ZERO!");
const ui::ScaledFieldDescription kR2 = resistor("R2 can't be ZERO!");
const ui::ScaledFieldDescription kR1Unclamped = [] {
    ui::ScaledFieldDescription d = kR1;
    d.minimum.reset();
    return d;
}();
const ui::ScaledFieldDescription kR2Unclamped = [] {
    ui::ScaledFieldDescription d = kR2;
    d.minimum.reset();
    return d;
}();
const ui::ScaledFieldDescription kVoltsNonInverting = volts(Stage::NonInverting);
const ui::ScaledFieldDescription kVoltsInverting = volts(Stage::Inverting);
const ui::ScaledFieldDescription kGain{};

constexpr double kZeroR2 = 0.001;

// The steps of one computation over a screen's fields.
class Step {
public:
    Step(Stage stage, const Fields& f, const Calculator& calculator, ui::ParameterAlert& alerts)
        : stage_(stage), f_(f), calc_(calculator), alerts_(alerts) {}

    ui::ScaledField r1Field(const ui::ScaledFieldDescription& d = kR1) const {
        return {d, f_.textEditR1, f_.segmentR1Mult, f_.labelR1Mult, f_.r1_mult};
    }
    ui::ScaledField r2Field(const ui::ScaledFieldDescription& d = kR2) const {
        return {d, f_.textEditR2, f_.segmentR2Mult, f_.labelR2Mult, f_.r2_mult};
    }
    ui::ScaledField voutField() const {
        return {voltage(stage_), f_.textEditVout, f_.segmentVoutMult, f_.labelVoutMult, f_.vout_mult};
    }
    ui::ScaledField vinField() const {
        return {voltage(stage_), f_.textEditVin, f_.segmentVinMult, f_.labelVinMult, f_.vin_mult};
    }
    ui::ScaledField gainField() const { return {kGain, f_.textEditGain, kNoMultiplier, kNoUnit, gainExponent_}; }

    void readShowR1() const {
        f_.r1 = r1Field().read(calc_, &alerts_);
        r1Field().show(calc_, f_.r1);
    }
    void readShowR2() const {
        f_.r2 = r2Field().read(calc_, &alerts_);
        r2Field().show(calc_, f_.r2);
    }
    // Vin may be 0 when the resistors set the gain; Vout and the gain divide by it.
    void readShowVin(bool guardZero) const {
        f_.vin = vinField().read(calc_);
        if (guardZero && std::fabs(f_.vin) < 0.000001) {
            f_.vin = 0.001;
            alerts_.show("Vin can't be ZERO!");
        }
        vinField().show(calc_, f_.vin);
    }
    void showGain() const { gainField().show(calc_, f_.gain); }
    void showVout() const { voutField().show(calc_, f_.vout); }
    void r2FromGain() const {
        f_.r2 = oa::r2ForGain(stage_, f_.r1, f_.gain);
        if (f_.r2 < kZeroR2) {
            f_.r2 = kZeroR2;
            alerts_.show(kR2.minimumMessage);
        }
        r2Field().show(calc_, f_.r2);
    }

    // Vout typed for tag 3, held where the stage can reach it.
    void readShowVout() const {
        double& vout = f_.vout;
        const double vin = f_.vin;
        vout = voutField().read(calc_);
        if (stage_ == Stage::NonInverting) {
            if (vout < 0.000002) vout = 0.002;
            if (vout <= vin) vout = vin * 1.001;
        } else {
            if (std::fabs(vout) < 0.000002) vout = -0.002;
            if (std::fabs(vout) <= std::fabs(vin)) {
                vout = vin * -1.001;
                alerts_.show("In this configuration Vout must be always greater than Vin and have different sign");
            }
            if (vout / vin >= 0) {
                vout = vin * -1.001;
                alerts_.show("In this configuration Vout and Vin must have different sign always");
            }
        }
        showVout();
    }

    // The gain typed for tag 5.
    void readShowGain() const {
        f_.gain = gainField().read(calc_);
        if (stage_ == Stage::NonInverting && f_.gain < 1) {
            f_.gain = 1.001;
            alerts_.show("In this configuration gain must be always greater than 1");
        } else if (stage_ == Stage::Inverting && f_.gain <= 0) {
            f_.gain = 0.001;
            alerts_.show("In this configuration gain must be always greater than 0");
        }
        showGain();
    }

    void showUnits() const {
        r1Field().showUnit();
        r2Field().showUnit();
        voutField().showUnit();
        vinField().showUnit();
    }

private:
    Stage stage_;
    const Fields& f_;
    const Calculator& calc_;
    ui::ParameterAlert& alerts_;
    mutable int64_t gainExponent_ = 0;
};

}  // namespace

const ui::ScaledFieldDescription& resistorR1() { return kR1; }
const ui::ScaledFieldDescription& resistorR2() { return kR2; }
const ui::ScaledFieldDescription& voltage(Stage stage) {
    return stage == Stage::Inverting ? kVoltsInverting : kVoltsNonInverting;
}

void compute(Stage stage, int64_t tag, const Fields& f, const Calculator& calculator, ui::ParameterAlert& alerts) {
    const Step step(stage, f, calculator, alerts);
    switch (tag) {
        case kTagR1:
        case kTagR2:
        case kTagVin:
            step.readShowVin(false);
            step.readShowR1();
            step.readShowR2();
            f.gain = oa::gainFromResistors(stage, f.r1, f.r2);
            step.showGain();
            f.vout = oa::outputVoltage(stage, f.vin, f.gain);
            step.showVout();
            break;
        case kTagVout:
            step.readShowVin(true);
            step.readShowVout();
            f.gain = oa::gainFromVoltages(stage, f.vin, f.vout);
            step.showGain();
            step.readShowR1();
            step.r2FromGain();
            break;
        case kTagGain:
            step.readShowVin(true);
            step.readShowGain();
            f.vout = oa::outputVoltage(stage, f.vin, f.gain);
            step.showVout();
            f.gain = oa::gainFromVoltages(stage, f.vin, f.vout);
            step.showGain();
            step.readShowR1();
            step.r2FromGain();
            break;
        default: break;
    }
    step.showUnits();
}

void snapToE24(const Fields& f, const Calculator& calculator) {
    constexpr int32_t kE24 = 2;
    const ui::ScaledField r1(kR1Unclamped, f.textEditR1, f.segmentR1Mult, f.labelR1Mult, f.r1_mult);
    const ui::ScaledField r2(kR2Unclamped, f.textEditR2, f.segmentR2Mult, f.labelR2Mult, f.r2_mult);
    f.r1 = calculator.nominazeValue(r1.read(calculator), kE24);
    r1.show(calculator, f.r1);
    f.r2 = calculator.nominazeValue(r2.read(calculator), kE24);
    r2.show(calculator, f.r2);
}

}  // namespace active::op_amp
