#include "decoders/qrtx_resistor_color_code3.h"

#include "decoders/band_colors.h"
#include "decoders/picker_columns.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"

namespace {}  // namespace

void QRTXResistorColorCode3::viewDidLoad() {
    calculator = std::make_unique<Calculator>();
    if (labelResistor3TypicalValue) labelResistor3TypicalValue->setText("");
    if (labelResistorColors3NonTypical) labelResistorColors3NonTypical->setText("");
    ViewController::viewDidLoad();
    colors1 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors2 = colors1;
    colors3 = decoders::swatchColumn(decoders::multiplierCodes());
    columns.showStartRows({0, 0, 0});
}

void QRTXResistorColorCode3::didSelectRow(int64_t row, int64_t component) {
    switch (component) {
        case 0:
            rcode3.line1 = static_cast<int32_t>(row);
            resistorColors3lines_loadimage(rcode3.line1, 1);
            break;
        case 1:
            rcode3.line2 = static_cast<int32_t>(row);
            resistorColors3lines_loadimage(rcode3.line2, 2);
            break;
        case 2:
            rcode3.line3 = decoders::multiplierOfRow(row);
            resistorColors3lines_loadimage(rcode3.line3, 3);
            break;
        default: break;
    }
    resistorColors3_interface(rcode3);
}

void QRTXResistorColorCode3::resistorColors3lines_loadimage(int32_t code, int32_t position) {
    decoders::showBandPicture(decoders::bandView({imageLines1.get(), imageLines2.get(), imageLines3.get()}, position),
                              decoders::middleBandPicture(code));
}

void QRTXResistorColorCode3::resistorColors3_interface(_QRTXCode3 code) {
    if (!calculator) calculator = std::make_unique<Calculator>();
    const auto value = static_cast<float>(calculator->colors3lines_calc(code));
    const std::string shown = foundation::format("%@Ω ±20%%", decoders::resistanceText(*calculator, value));
    if (labelResistor3TypicalValue && labelResistorColors3NonTypical) {
        if (calculator->accuracy_check(code, E6)) {
            decoders::showTypical(*labelResistor3TypicalValue, *labelResistorColors3NonTypical, "Typical for E6",
                                  shown);
        } else {
            labelResistorColors3NonTypical->setText(foundation::localizedString("Non typical for E6"));
            // Read from the other end, the multiplier band comes first.
            const _QRTXCode3 reversed = calculator->reverse_code3(code);
            if (decoders::readsAsMarking({reversed.line1, reversed.line2}) &&
                calculator->accuracy_check(reversed, E6)) {
                const auto reversedValue = static_cast<float>(calculator->colors3lines_calc(reversed));
                labelResistor3TypicalValue->setText(
                    foundation::format("%@ %@Ω", foundation::localizedString("Reverse typical for E6"),
                                       decoders::resistanceText(*calculator, reversedValue)));
            } else {
                labelResistor3TypicalValue->setText("");
            }
        }
    }
    if (labelResistorColors3_value) labelResistorColors3_value->setText(shown);
}
