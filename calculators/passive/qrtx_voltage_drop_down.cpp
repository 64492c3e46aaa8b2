#include "calculators/passive/qrtx_voltage_drop_down.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "ui/actions.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kCopperResistivity = 1.724e-8;    // Ω·m, annealed copper
constexpr double kAluminiumResistivity = 2.82e-8;  // Ω·m

// AWG diameters in mm for the gauges "0000" (−3) to 50 (ASTM B258: 0.127 mm × 92^((36 − n) / 39),
// to four decimals; "000" is listed as 10.405).
constexpr double kAwgMillimetres[] = {
    11.684, 10.405, 9.2658, 8.2515, 7.3481, 6.5437, 5.8273, 5.1894, 4.6213,  // "0000" .. 5
    4.1154, 3.6649, 3.2636, 2.9064, 2.5882, 2.3048, 2.0525, 1.8278, 1.6277,  // 6 .. 14
    1.4495, 1.2908, 1.1495, 1.0237, 0.9116, 0.8118, 0.7229, 0.6438, 0.5733,  // 15 .. 23
    0.5106, 0.4547, 0.4049, 0.3606, 0.3211, 0.2859, 0.2546, 0.2268, 0.2019,  // 24 .. 32
    0.1798, 0.1601, 0.1426, 0.127,  0.1131, 0.1007, 0.0897, 0.0799, 0.0711,  // 33 .. 41
    0.0633, 0.0564, 0.0502, 0.0447, 0.0398, 0.0355, 0.0316, 0.0281, 0.0251,  // 42 .. 50
};
constexpr int32_t kSmallestGauge = -3;

// A field with a fixed unit: its reader and clamp, how it is shown, and the factor that turns the
// typed imperial number (read with the metric exponent) into the metric value.
struct FixedField {
    int64_t exponent;
    bool sevenDigits;
    double low, high;
    double imperialToMetric;  // 1: the field has no imperial unit
    double shownScale;        // base unit to the shown metric unit
    double shownImperial;     // shown metric unit to the shown imperial unit
    int64_t decimals;
    const char* format;
};

const FixedField kDiameter{-3, true, 1e-6, 0.1, 25.4, 1000, 0.039370079, 4, "%g"};
const FixedField kArea{-6, true, 1e-9, 0.001, 25.4 * 25.4, 1e6, 0.0015500031, 6, "%.6f"};
const FixedField kLength{0, false, 0.001, 1e6, 0.3048, 1, 3.2808399, 4, "%g"};
const FixedField kVoltage{0, false, 0.001, 1e5, 1, 1, 1, 4, "%g"};
const FixedField kCurrent{0, false, 0.001, 1e5, 1, 1, 1, 4, "%g"};

double readField(const Calculator& calc, const FixedField& description, const std::shared_ptr<uikit::TextField>& field,
                 bool imperial) {
    const std::string text = field ? field->text() : std::string();
    double value = description.sevenDigits ? calc.textToDouble6(text, description.exponent)
                                           : calc.textToDouble(text, description.exponent);
    if (imperial) value *= description.imperialToMetric;
    return std::clamp(value, description.low, description.high);
}

// "%g" (or the field's format) of the rounded value; empty for a value that is not finite.
std::string shownText(const Calculator& calc, double value, int64_t decimals, const char* format) {
    if (!std::isfinite(value)) return {};
    const double rounded = calc.qrtx_round3_float(value, decimals);
    return std::isfinite(rounded) ? foundation::format(format, rounded) : std::string();
}

// Writes a field in the unit system of `system`: 0 metric, 1 imperial, anything else nothing.
void showField(const Calculator& calc, const FixedField& description, const std::shared_ptr<uikit::TextField>& field,
               double value, int64_t system) {
    if (!field || (system != 0 && system != 1)) return;
    double shown = value * description.shownScale;
    if (system == 1) shown *= description.shownImperial;
    field->setText(shownText(calc, shown, description.decimals, description.format));
}

void setLabel(const std::shared_ptr<uikit::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Reads a count as an integer: the value truncated toward zero after the clamp, so that no
// out-of-range double is ever converted.
int32_t readCount(const Calculator& calc, const std::shared_ptr<uikit::TextField>& field, double low, double high) {
    const double value = calc.textToDouble(field ? field->text() : std::string(), 0);
    return static_cast<int32_t>(std::clamp(std::trunc(value), low, high));
}

}  // namespace

QRTXVoltageDropDown::QRTXVoltageDropDown() {
    registerAction("keyboarClose:", [this](uikit::Responder* s) { keyboarClose(s); });
}

void QRTXVoltageDropDown::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    mainCalc();
}

int64_t QRTXVoltageDropDown::unitSystem() const { return meterSelector ? meterSelector->selectedSegmentIndex() : 0; }

bool QRTXVoltageDropDown::imperial() const { return unitSystem() != 0; }

double QRTXVoltageDropDown::awgDiameter(int32_t gauge) {
    const int32_t index = gauge - kSmallestGauge;
    if (index < 0 || index >= static_cast<int32_t>(std::size(kAwgMillimetres))) return 0;
    return kAwgMillimetres[index] / 1000;
}

void QRTXVoltageDropDown::keyboarClose(uikit::Responder*) {
    ui::resignAll({textArea, textAWG, textDiametr, textDiameterN});

    const auto enable = [](const std::shared_ptr<uikit::TextField>& field, bool enabled) {
        if (field) field->setEnabled(enabled);
    };
    switch (inputSelector ? inputSelector->selectedSegmentIndex() : -1) {
        case 0:
            enable(textDiametr, true);
            enable(textDiameterN, true);
            enable(textArea, false);
            enable(textAWG, false);
            if (textAWG) textAWG->setText("");
            break;
        case 1:
            enable(textDiametr, false);
            enable(textDiameterN, false);
            enable(textArea, true);
            enable(textAWG, false);
            if (textAWG) textAWG->setText("");
            break;
        case 2:
            enable(textDiametr, false);
            enable(textDiameterN, false);
            enable(textArea, false);
            enable(textAWG, true);
            if (textDiameterN) textDiameterN->setText("1");
            break;
        default: break;
    }

    struct Units {
        const char* diameter;
        const char* area;
        const char* length;
        const char* areaUnit;
    };
    static const Units kMetric{"Diameter, mm", "Area, mm²", "m", "mm²"};
    static const Units kImperial{"Diameter, inch", "Area, inch²", "foot", "inch²"};
    const int64_t system = unitSystem();
    if (system == 0 || system == 1) {
        const Units& units = system == 1 ? kImperial : kMetric;
        if (inputSelector) {
            inputSelector->setTitle(foundation::localizedString(units.diameter), 0);
            inputSelector->setTitle(foundation::localizedString(units.area), 1);
        }
        setLabel(labelLenM, foundation::localizedString(units.length));
        setLabel(labelAreaMM, foundation::localizedString(units.areaUnit));
    }

    mainCalc();
}

void QRTXVoltageDropDown::readNWires() { n_wires = readCount(*calculator, textDiameterN, 1, 999); }
void QRTXVoltageDropDown::readDiam() { diam = readField(*calculator, kDiameter, textDiametr, imperial()); }
void QRTXVoltageDropDown::readArea() { areai = readField(*calculator, kArea, textArea, imperial()); }
void QRTXVoltageDropDown::readLen() { len = readField(*calculator, kLength, textLen, imperial()); }
void QRTXVoltageDropDown::readU() { u = readField(*calculator, kVoltage, textVoltage, false); }
void QRTXVoltageDropDown::readI() { i = readField(*calculator, kCurrent, textCurrent, false); }

void QRTXVoltageDropDown::readAWG() {
    awg = readCount(*calculator, textAWG, 0, 50);
    if (awg == 0 && textAWG) {
        // The gauges above 0 are written with more zeros; only the whole text counts.
        const std::string text = textAWG->text();
        if (text == "00") awg = -1;
        if (text == "000") awg = -2;
        if (text == "0000") awg = -3;
    }
    diam = awgDiameter(awg);
    areai = diam * (diam * kPi) * 0.25;
}

void QRTXVoltageDropDown::setArea() { showField(*calculator, kArea, textArea, areai, unitSystem()); }
void QRTXVoltageDropDown::setDiam() { showField(*calculator, kDiameter, textDiametr, diam, unitSystem()); }
void QRTXVoltageDropDown::setLen() { showField(*calculator, kLength, textLen, len, unitSystem()); }
void QRTXVoltageDropDown::setU() { showField(*calculator, kVoltage, textVoltage, u, 0); }
void QRTXVoltageDropDown::setI() { showField(*calculator, kCurrent, textCurrent, i, 0); }

void QRTXVoltageDropDown::setNWires() {
    if (textDiameterN) textDiameterN->setText(foundation::format("%i", n_wires));
}

void QRTXVoltageDropDown::setAWG() {
    if (!textAWG) return;
    static const char* const kZeroGauges[] = {"0000", "000", "00"};
    textAWG->setText(awg < 0 && awg >= kSmallestGauge ? kZeroGauges[awg - kSmallestGauge]
                                                      : foundation::format("%i", awg));
}

void QRTXVoltageDropDown::mainCalc() {
    if (!calculator) return;
    switch (inputSelector ? inputSelector->selectedSegmentIndex() : -1) {
        case 0:
            readDiam();
            readNWires();
            areai = diam * (diam * kPi) * 0.25 * n_wires;
            areao = areai;
            setArea();
            setDiam();
            setNWires();
            break;
        case 1:
            readArea();
            areao = areai;
            setArea();
            n_wires = 1;
            setNWires();
            diam = std::sqrt(areai * 4 / kPi);
            setDiam();
            break;
        case 2:
            readAWG();
            setAWG();
            areao = areai;
            setArea();
            n_wires = 1;
            setNWires();
            setDiam();
            break;
        default: break;
    }
    readLen();
    setLen();
    readU();
    setU();
    readI();
    setI();

    const Calculator& calc = *calculator;
    const double shownArea = areao * 1e6 * (imperial() ? 0.0015500031 : 1);
    setLabel(labelAreaOut, shownText(calc, shownArea, 6, "%.6f"));
    const int64_t material = materialSelector ? materialSelector->selectedSegmentIndex() : 0;
    const double rho = material == 0 ? kCopperResistivity : kAluminiumResistivity;
    // Without a cross-section (no input mode chosen yet) there is no resistance to show.
    const double r = areao > 0 ? rho * len / areao : std::nan("");
    const double drop = r * i;
    setLabel(labelROut, shownText(calc, r, 4, "%g"));
    setLabel(labelVoltageOut, shownText(calc, drop, 5, "%g"));
    setLabel(labelVout, shownText(calc, std::max(u - drop, 0.0), 3, "%g"));
    setLabel(labelVoltagePercOut, shownText(calc, drop / u > 1 ? 100 : 100 * drop / u, 2, "%g"));
}
