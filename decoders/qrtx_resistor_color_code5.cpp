#include "decoders/qrtx_resistor_color_code5.h"

#include <array>
#include <string>

#include "decoders/band_colors.h"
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

QRTXResistorColorCode5::QRTXResistorColorCode5() {
    useParts(pickerColor5, 5, {.phone = 57.6, .pad = 96},
             {&imageResistorColors5_1line, &imageResistorColors5_2line, &imageResistorColors5_3line,
              &imageResistorColors5_4line, &imageResistorColors5_5line});
}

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
    pickerColumns().showStartRows({0, 0, 0, 0, 0});
}

void QRTXResistorColorCode5::didSelectRow(int64_t row, int64_t component) {
    if (const auto digit = decoders::storeDigit(rcode5, row, component, 1, 3)) {
        resistorColors5lines_loadimage(*digit, static_cast<int32_t>(component + 1));
    } else if (component == 3) {
        r_mult5 = decoders::multiplierOfRow(row);
        resistorColors5lines_loadimage(static_cast<int32_t>(r_mult5), 4);
    } else if (component == 4) {
        const Tolerance& t = kTolerances[static_cast<std::size_t>(row)];
        r_accuracy5 = t.percent;
        resistorColors5lines_loadimage(t.colour, 5);
    }
    resistorColors5_interface(rcode5, static_cast<int32_t>(r_mult5));
}

void QRTXResistorColorCode5::resistorColors5lines_loadimage(int32_t code, int32_t position) {
    // The first band lies on the left cap: its pictures are the edge sections.
    showBand(position, position == 1 ? decoders::edgeBandPicture(code) : decoders::middleBandPicture(code));
}

void QRTXResistorColorCode5::resistorColors5_interface(_QRTXCode3 digits, int32_t multiplier) {
    Calculator& calc = engine();
    const auto value = static_cast<float>(calc.colors5lines_calc(digits, multiplier));
    std::string shown = foundation::format("%@Ω", decoders::resistanceText(calc, value));

    const Tolerance* t = toleranceOf(r_accuracy5);
    bool typical = false;
    if (t) {
        typical = t->series < 0 || calc.accuracy_check(digits, t->series);
        shown += t->text;
    }
    const auto reverseVerdict = [&] {
        const _QRTXCode5 bands{digits.line1, digits.line2, digits.line3, multiplier, t ? t->colour : 0};
        const _QRTXCode5 reversed = calc.reverse_code5(bands);
        const _QRTXCode3 reversedDigits{reversed.digit1, reversed.digit2, reversed.digit3};
        const bool counts = t && t->series >= 0 &&
                            decoders::readsAsMarking({reversed.digit1, reversed.digit2, reversed.digit3}) &&
                            calc.accuracy_check(reversedDigits, t->series);
        if (!counts) return std::string();
        return reverseVerdictText("Reverse typical ", calc.colors5lines_calc(reversedDigits, reversed.multiplier));
    };
    showVerdict(labelResistorColors5TypicalValue.get(), labelResistorColors5NonTypical.get(), typical,
                {"Typical ", "Non typical "}, shown, reverseVerdict);
    if (labelResistorColors5_value) labelResistorColors5_value->setText(shown);
}
