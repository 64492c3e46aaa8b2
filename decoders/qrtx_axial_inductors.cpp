#include "decoders/qrtx_axial_inductors.h"

#include <array>
#include <optional>
#include <string>

#include "decoders/band_colors.h"
#include "platform/foundation/format.h"

namespace {

struct Tolerance {
    float percent;
    int32_t colour;
    int32_t series;  // ESeriesIndex
};

// Rows of the tolerance column, top to bottom.
constexpr std::array<Tolerance, 7> kTolerances{{
    {20.0f, 0, E6},
    {1.0f, 1, E24},
    {2.0f, 2, E24},
    {3.0f, 3, E24},
    {4.0f, 4, E24},
    {5.0f, decoders::kGold, E24},
    {10.0f, decoders::kSilver, E12},
}};

// The multiplier column: black to yellow, then gold and silver.
constexpr std::array<int32_t, 7> kMultiplierCodes{0, 1, 2, 3, 4, decoders::kGold, decoders::kSilver};

const char* colourName(int64_t code) {
    static constexpr std::array<const char*, 10> names{"black", "brown", "red",    "orange", "yellow",
                                                       "green", "blue",  "violet", "gray",   "white"};
    if (code >= 0 && code <= 9) return names[static_cast<std::size_t>(code)];
    if (code == decoders::kGold) return "gold";
    if (code == decoders::kSilver) return "silver";
    return nullptr;
}

std::optional<std::string> pictureName(const char* prefix, const char* colour) {
    if (!colour) return std::nullopt;
    return std::string(prefix) + colour + ".png";
}

// Band 1 and 2 pictures exist for black to white, band 3 for the multipliers offered.
std::optional<std::string> bandPicture(int64_t key, int32_t position) {
    switch (position) {
        case 1:
        case 2:
            return key >= 0 && key <= 9 ? pictureName(position == 1 ? "axial_el_" : "axial_l_", colourName(key))
                                        : std::nullopt;
        case 3:
            for (int32_t code : kMultiplierCodes) {
                if (code == key) return pictureName("axial_r_", colourName(key));
            }
            return std::nullopt;
        case 4:
            for (const Tolerance& t : kTolerances) {
                if (static_cast<int64_t>(t.percent) == key) return pictureName("axial_er_", colourName(t.colour));
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

QRTXAxialInductors::QRTXAxialInductors() {
    useParts(pickerColor4, 4, {.phone = 72, .pad = 96},
             {&imageAxialInductors1, &imageAxialInductors2, &imageAxialInductors3, &imageAxialInductors4});
}

void QRTXAxialInductors::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    axial_accuracy = 5;
    if (labelAxialInductorsNonTypical) labelAxialInductorsNonTypical->setText("");
    if (labelAxialInductorsTypical) labelAxialInductorsTypical->setText("");
    axial4 = {1, 0, 0};
    colors1 = decoders::swatchColumn(decoders::digitCodes(1));
    colors2 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors3 = decoders::swatchColumn({kMultiplierCodes.begin(), kMultiplierCodes.end()});
    std::vector<int32_t> toleranceColours;
    for (const Tolerance& t : kTolerances) toleranceColours.push_back(t.colour);
    colors4 = decoders::swatchColumn(toleranceColours);
    pickerColumns().showStartRows({0, 0, 0, 5});  // gold, the start tolerance, in column 3
}

void QRTXAxialInductors::didSelectRow(int64_t row, int64_t component) {
    if (const auto digit = decoders::storeDigit(axial4, row, component, 1, 2)) {
        axialInductors_loadimage(*digit, static_cast<int32_t>(component + 1));
    } else if (component == 2) {
        axial4.line3 = kMultiplierCodes[static_cast<std::size_t>(row)];
        axialInductors_loadimage(axial4.line3, 3);
    } else if (component == 3) {
        axial_accuracy = kTolerances[static_cast<std::size_t>(row)].percent;
        axialInductors_loadimage(static_cast<int64_t>(axial_accuracy), 4);
    }
    axialInductors_interface(axial4);
}

void QRTXAxialInductors::axialInductors_loadimage(int64_t key, int32_t position) {
    showBand(position, bandPicture(key, position));
}

void QRTXAxialInductors::axialInductors_interface(_QRTXCode3 code) {
    Calculator& calc = engine();
    // The bands read microhenries; the value is wanted in henries.
    const _QRTXCode3 henries{code.line1, code.line2, code.line3 - 6};
    const auto value = static_cast<float>(calc.colors3lines_calc(henries));
    const _QRTXNormalize n = calc.normalizeValue(value, true);
    std::string text = foundation::format("%g", n.mantissa);
    if (n.exponent == -9) {
        text += "n";
    } else if (n.exponent == -6) {
        text += "µ";
    } else if (n.exponent == -3) {
        text += "m";
    }

    bool typical = false;
    if (axial_accuracy < 10) {
        typical = calc.accuracy_check(henries, E24);
    } else if (axial_accuracy == 10) {
        typical = calc.accuracy_check(henries, E12);
    } else if (axial_accuracy == 20) {
        typical = calc.accuracy_check(henries, E6);
    }
    // The typical label names the value without its tolerance.
    showVerdict(labelAxialInductorsTypical.get(), labelAxialInductorsNonTypical.get(), typical,
                {"Typical ", "Non typical "}, text + "H");
    if (labelAxialInductorsMain) {
        labelAxialInductorsMain->setText(text + foundation::format("H ±%g%%", static_cast<double>(axial_accuracy)));
    }
}
