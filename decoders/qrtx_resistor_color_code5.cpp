#include "decoders/qrtx_resistor_color_code5.h"

#include <array>

#include "decoders/band_colors.h"
#include "decoders/picker_columns.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"

namespace {

struct Tolerance {
    float percent;
    int32_t colour;
    int32_t series;  // ESeriesIndex, or -1: tolerances this close make every value a typical one
    const char* text;
};

// Rows of the tolerance column, top to bottom.
constexpr std::array<Tolerance, 6> kTolerances{{
    {1.0f, 1, E96, " ±1% (E96)"},
    {2.0f, 2, E48, " ±2% (E48)"},
    {0.5f, 5, E192, " ±0.5% (E192)"},
    {0.25f, 6, -1, " ±0.25%"},
    {0.1f, 7, -1, " ±0.1%"},
    {0.05f, 8, -1, " ±0.05%"},
}};

const Tolerance* toleranceOf(float percent) {
    for (const Tolerance& t : kTolerances) {
        if (t.percent == percent) return &t;
    }
    return nullptr;
}

}  // namespace

void QRTXResistorColorCode5::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    if (labelResistorColors5NonTypical) labelResistorColors5NonTypical->setText("");
    if (labelResistorColors5TypicalValue) labelResistorColors5TypicalValue->setText("");
    r_mult5 = 0;
    r_accuracy5 = 1;
    rcode5 = {1, 0, 0};
    colors1 = decoders::swatchColumn(decoders::digitCodes(1));
    colors2 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors3 = colors2;
    colors4 = decoders::swatchColumn(decoders::multiplierCodes());
    std::vector<int32_t> toleranceColours;
    for (const Tolerance& t : kTolerances) toleranceColours.push_back(t.colour);
    colors5 = decoders::swatchColumn(toleranceColours);
    columns.showStartRows({0, 0, 0, 0, 0});
}

void QRTXResistorColorCode5::didSelectRow(int64_t row, int64_t component) {
    switch (component) {
        case 0:
            rcode5.line1 = static_cast<int32_t>(row + 1);
            resistorColors5lines_loadimage(rcode5.line1, 1);
            break;
        case 1:
            rcode5.line2 = static_cast<int32_t>(row);
            resistorColors5lines_loadimage(rcode5.line2, 2);
            break;
        case 2:
            rcode5.line3 = static_cast<int32_t>(row);
            resistorColors5lines_loadimage(rcode5.line3, 3);
            break;
        case 3:
            r_mult5 = decoders::multiplierOfRow(row);
            resistorColors5lines_loadimage(static_cast<int32_t>(r_mult5), 4);
            break;
        case 4: {
            const Tolerance& t = kTolerances[static_cast<std::size_t>(row)];
            r_accuracy5 = t.percent;
            resistorColors5lines_loadimage(t.colour, 5);
            break;
        }
        default: break;
    }
    resistorColors5_interface(rcode5, static_cast<int32_t>(r_mult5));
}

void QRTXResistorColorCode5::resistorColors5lines_loadimage(int32_t code, int32_t position) {
    uikit::ImageView* view = decoders::bandView(
        {imageResistorColors5_1line.get(), imageResistorColors5_2line.get(), imageResistorColors5_3line.get(),
         imageResistorColors5_4line.get(), imageResistorColors5_5line.get()},
        position);
    // The first band lies on the left cap: its pictures are the edge sections.
    const auto name = position == 1 ? decoders::edgeBandPicture(code) : decoders::middleBandPicture(code);
    decoders::showBandPicture(view, name);
}

void QRTXResistorColorCode5::resistorColors5_interface(_QRTXCode3 digits, int32_t multiplier) {
    if (!calculator) calculator = std::make_unique<Calculator>();
    const auto value = static_cast<float>(calculator->colors5lines_calc(digits, multiplier));
    std::string shown = foundation::format("%@Ω", decoders::resistanceText(*calculator, value));

    const Tolerance* t = toleranceOf(r_accuracy5);
    bool typical = false;
    if (t) {
        typical = t->series < 0 || calculator->accuracy_check(digits, t->series);
        shown += t->text;
    }
    if (labelResistorColors5TypicalValue && labelResistorColors5NonTypical) {
        if (typical) {
            decoders::showTypical(*labelResistorColors5TypicalValue, *labelResistorColors5NonTypical, "Typical ",
                                  shown);
        } else {
            labelResistorColors5NonTypical->setText(foundation::localizedString("Non typical "));
            const _QRTXCode5 bands{digits.line1, digits.line2, digits.line3, multiplier, t ? t->colour : 0};
            const _QRTXCode5 reversed = calculator->reverse_code5(bands);
            const _QRTXCode3 reversedDigits{reversed.digit1, reversed.digit2, reversed.digit3};
            const bool counts = t && t->series >= 0 &&
                                decoders::readsAsMarking({reversed.digit1, reversed.digit2, reversed.digit3}) &&
                                calculator->accuracy_check(reversedDigits, t->series);
            if (counts) {
                const auto reversedValue =
                    static_cast<float>(calculator->colors5lines_calc(reversedDigits, reversed.multiplier));
                labelResistorColors5TypicalValue->setText(
                    foundation::format("%@ %@Ω", foundation::localizedString("Reverse typical "),
                                       decoders::resistanceText(*calculator, reversedValue)));
            } else {
                labelResistorColors5TypicalValue->setText("");
            }
        }
    }
    if (labelResistorColors5_value) labelResistorColors5_value->setText(shown);
}
