#include "decoders/qrtx_capacitor_value.h"

#include <array>
#include <cmath>

#include "decoders/band_colors.h"
#include "decoders/picker_columns.h"
#include "platform/foundation/format.h"

namespace {

struct ToleranceLetter {
    const char* letter;
    const char* text;
};

constexpr std::array<ToleranceLetter, 13> kLetters{{
    {"B", " ±0.1pF"},
    {"C", " ±0.25pF"},
    {"D", " ±0.5pF"},
    {"E", " ±0.5%"},
    {"F", " ±1%"},
    {"G", " ±2%"},
    {"H", " ±3%"},
    {"J", " ±5%"},
    {"K", " ±10%"},
    {"M", " ±20%"},
    {"N", " ±30%"},
    {"P", " +100% -0%"},
    {"Z", " +80% -20%"},
}};

// Unit texts by exponent, from pico to milli.
const char* unitText(int32_t exponent) {
    switch (exponent) {
        case -12: return " pF";
        case -9: return " nF";
        case -6: return " µF";
        case -3: return " mF";
        default: return "";
    }
}

}  // namespace

void QRTXCapacitorValue::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    d0.clear();
    d1.clear();
    d2.clear();
    d3.clear();
    for (int i = 1; i <= 9; ++i) d0.push_back(std::to_string(i));
    for (int i = 0; i <= 9; ++i) d1.push_back(std::to_string(i));
    d2 = d1;
    for (const ToleranceLetter& l : kLetters) d3.emplace_back(l.letter);
    c0 = 1;
    c1 = 0;
    c2 = 0;
    c3 = 0;
    columns.showStartRows({0, 0, 0, 0});
    interfacePrepare();
}

void QRTXCapacitorValue::didSelectRow(int64_t row, int64_t component) {
    switch (component) {
        case 0: c0 = row + 1; break;
        case 1: c1 = row; break;
        // Rows 8 and 9 are the multipliers 0.1 and 0.01, as on the colour bands.
        case 2: c2 = decoders::multiplierOfRow(row); break;
        case 3: c3 = row; break;
        default: break;
    }
    interfacePrepare();
}

void QRTXCapacitorValue::interfacePrepare() {
    if (!calculator) calculator = std::make_unique<Calculator>();
    // The code reads picofarads.
    c = static_cast<double>(10 * c0 + c1) * std::pow(10.0, static_cast<double>(c2 - 12));
    const int32_t e = calculator->normalizeValue(c, true).exponent;
    const std::string tolerance =
        c3 >= 0 && c3 < static_cast<int64_t>(kLetters.size()) ? kLetters[static_cast<std::size_t>(c3)].text : "";
    if (labelMid) {
        labelMid->setText(foundation::format("%g", c / std::pow(10.0, e)) + unitText(e) + tolerance);
    }
    if (labelUp) {
        labelUp->setHidden(e == -12);
        labelUp->setText(foundation::format("%g", c / std::pow(10.0, e - 3)) + unitText(e - 3) + tolerance);
    }
    if (labelDown) {
        labelDown->setText(foundation::format("%g", c / std::pow(10.0, e + 3)) + unitText(e + 3) + tolerance);
    }
}
