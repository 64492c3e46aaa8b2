#include "decoders/qrtx_resistor_color_code4.h"

#include "decoders/band_colors.h"
#include "decoders/picker_columns.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"

namespace {}  // namespace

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
    columns.showStartRows({0, 0, 0, 0});
}

void QRTXResistorColorCode4::didSelectRow(int64_t row, int64_t component) {
    switch (component) {
        case 0:
            rcode4.line1 = static_cast<int32_t>(row);
            resistorColors4lines_loadimage(rcode4.line1, 1);
            break;
        case 1:
            rcode4.line2 = static_cast<int32_t>(row);
            resistorColors4lines_loadimage(rcode4.line2, 2);
            break;
        case 2:
            rcode4.line3 = decoders::multiplierOfRow(row);
            resistorColors4lines_loadimage(rcode4.line3, 3);
            break;
        case 3:
            // Gold 5 %, silver 10 %.
            r_accuracy4 = static_cast<float>(5 + 5 * row);
            resistorColors4lines_loadimage(static_cast<int32_t>(-1 - row), 4);
            break;
        default: break;
    }
    resistorColors4_interface(rcode4);
}

void QRTXResistorColorCode4::resistorColors4lines_loadimage(int32_t code, int32_t position) {
    uikit::ImageView* view = decoders::bandView({imageResistorColors4_1line.get(), imageResistorColors4_2line.get(),
                                                 imageResistorColors4_3line.get(), imageResistorColors4_4line.get()},
                                                position);
    decoders::showBandPicture(view, decoders::middleBandPicture(code));
}

void QRTXResistorColorCode4::resistorColors4_interface(_QRTXCode3 code) {
    if (!calculator) calculator = std::make_unique<Calculator>();
    const auto value = static_cast<float>(calculator->colors3lines_calc(code));
    std::string shown = foundation::format("%@Ω", decoders::resistanceText(*calculator, value));
    bool typical = false;
    if (r_accuracy4 == 5) {
        typical = calculator->accuracy_check(code, E24);
        shown += " ±5% (E24)";
    } else if (r_accuracy4 == 10) {
        typical = calculator->accuracy_check(code, E12);
        shown += " ±10% (E12)";
    }
    if (labelResistorColors4TypicalValue && labelResistorColors4NonTypical) {
        if (typical) {
            decoders::showTypical(*labelResistorColors4TypicalValue, *labelResistorColors4NonTypical, "Typical ",
                                  shown);
        } else {
            labelResistorColors4NonTypical->setText(foundation::localizedString("Non typical "));
            labelResistorColors4TypicalValue->setText("");
        }
    }
    if (labelResistorColors4_value) labelResistorColors4_value->setText(shown);
}
