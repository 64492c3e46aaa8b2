#include "decoders/qrtx_resistor_color_code3.h"

#include <string>

#include "decoders/band_colors.h"
#include "platform/foundation/format.h"

QRTXResistorColorCode3::QRTXResistorColorCode3() {
    useParts(pickerColor3, 3, {.phone = 96, .pad = 96}, {&imageLines1, &imageLines2, &imageLines3});
}

void QRTXResistorColorCode3::viewDidLoad() {
    calculator = std::make_unique<Calculator>();
    if (labelResistor3TypicalValue) labelResistor3TypicalValue->setText("");
    if (labelResistorColors3NonTypical) labelResistorColors3NonTypical->setText("");
    ViewController::viewDidLoad();
    colors1 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors2 = colors1;
    colors3 = decoders::swatchColumn(decoders::multiplierCodes());
    pickerColumns().showStartRows({0, 0, 0});
}

void QRTXResistorColorCode3::didSelectRow(int64_t row, int64_t component) {
    if (const auto digit = decoders::storeDigit(rcode3, row, component, decoders::kBlack, 2)) {
        resistorColors3lines_loadimage(*digit, static_cast<int32_t>(component + 1));
    } else if (component == 2) {
        rcode3.line3 = decoders::multiplierOfRow(row);
        resistorColors3lines_loadimage(rcode3.line3, 3);
    }
    resistorColors3_interface(rcode3);
}

void QRTXResistorColorCode3::resistorColors3lines_loadimage(int32_t code, int32_t position) {
    showBand(position, decoders::middleBandPicture(code));
}

void QRTXResistorColorCode3::resistorColors3_interface(_QRTXCode3 code) {
    Calculator& calc = engine();
    const auto value = static_cast<float>(calc.colors3lines_calc(code));
    const std::string shown = foundation::format("%@Ω ±20%%", decoders::resistanceText(calc, value));
    // Read from the other end, the multiplier band comes first.
    const auto reverseVerdict = [&] {
        const _QRTXCode3 reversed = calc.reverse_code3(code);
        if (!decoders::readsAsMarking({reversed.line1, reversed.line2}) || !calc.accuracy_check(reversed, E6)) {
            return std::string();
        }
        return reverseVerdictText("Reverse typical for E6", calc.colors3lines_calc(reversed));
    };
    showVerdict(labelResistor3TypicalValue.get(), labelResistorColors3NonTypical.get(), calc.accuracy_check(code, E6),
                {"Typical for E6", "Non typical for E6"}, shown, reverseVerdict);
    if (labelResistorColors3_value) labelResistorColors3_value->setText(shown);
}
