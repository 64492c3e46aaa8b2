#include "decoders/qrtx_resistor_color_code4.h"

#include <string>

#include "decoders/band_colors.h"
#include "platform/foundation/format.h"

QRTXResistorColorCode4::QRTXResistorColorCode4() {
    useParts(pickerColor4, 4, {.phone = 72, .pad = 96},
             {&imageResistorColors4_1line, &imageResistorColors4_2line, &imageResistorColors4_3line,
              &imageResistorColors4_4line});
}

void QRTXResistorColorCode4::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    r_accuracy4 = 5;
    if (labelResistorColors4NonTypical) labelResistorColors4NonTypical->setText("");
    if (labelResistorColors4TypicalValue) labelResistorColors4TypicalValue->setText("");
    colors1 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors2 = colors1;
    colors3 = decoders::swatchColumn(decoders::multiplierCodes());
    colors4 = decoders::swatchColumn({decoders::kGold, decoders::kSilver});
    pickerColumns().showStartRows({0, 0, 0, 0});
}

void QRTXResistorColorCode4::didSelectRow(int64_t row, int64_t component) {
    if (const auto digit = decoders::storeDigit(rcode4, row, component, decoders::kBlack, 2)) {
        resistorColors4lines_loadimage(*digit, static_cast<int32_t>(component + 1));
    } else if (component == 2) {
        rcode4.line3 = decoders::multiplierOfRow(row);
        resistorColors4lines_loadimage(rcode4.line3, 3);
    } else if (component == 3) {
        // Gold 5 %, silver 10 %.
        r_accuracy4 = static_cast<float>(5 + 5 * row);
        resistorColors4lines_loadimage(static_cast<int32_t>(-1 - row), 4);
    }
    resistorColors4_interface(rcode4);
}

void QRTXResistorColorCode4::resistorColors4lines_loadimage(int32_t code, int32_t position) {
    showBand(position, decoders::middleBandPicture(code));
}

void QRTXResistorColorCode4::resistorColors4_interface(_QRTXCode3 code) {
    Calculator& calc = engine();
    const auto value = static_cast<float>(calc.colors3lines_calc(code));
    std::string shown = foundation::format("%@Ω", decoders::resistanceText(calc, value));
    bool typical = false;
    if (r_accuracy4 == 5) {
        typical = calc.accuracy_check(code, E24);
        shown += " ±5% (E24)";
    } else if (r_accuracy4 == 10) {
        typical = calc.accuracy_check(code, E12);
        shown += " ±10% (E12)";
    }
    showVerdict(labelResistorColors4TypicalValue.get(), labelResistorColors4NonTypical.get(), typical,
                {"Typical ", "Non typical "}, shown);
    if (labelResistorColors4_value) labelResistorColors4_value->setText(shown);
}
