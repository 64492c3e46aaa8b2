#include "decoders/band_colors.h"

#include <array>

#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "platform/uikit/image.h"
#include "ui/pad.h"

namespace decoders {

namespace {

struct BandColour {
    int32_t code;
    const char* swatch;
    const char* middle;
    const char* edge;  // null: the first band of a marking is never this colour
};

constexpr std::array<BandColour, 12> kColours{{
    {0, "button_black3.jpg", "resistor_mid_black.jpg", nullptr},
    {1, "button_brown3.jpg", "resistor_mid_brown.jpg", "resistor_edge_brown.png"},
    {2, "button_red3.jpg", "resistor_mid_red.jpg", "resistor_edge_red.png"},
    {3, "button_orange3.jpg", "resistor_mid_orange.jpg", "resistor_edge_orange.png"},
    {4, "button_yellow3.jpg", "resistor_mid_yellow.jpg", "resistor_edge_yellow.png"},
    {5, "button_green3.jpg", "resistor_mid_green.jpg", "resistor_edge_green.png"},
    {6, "button_blue3.jpg", "resistor_mid_blue.jpg", "resistor_edge_blue.png"},
    {7, "button_purple3.jpg", "resistor_mid_violet.jpg", "resistor_edge_violet.png"},
    {8, "button_gray3.jpg", "resistor_mid_gray.jpg", "resistor_edge_gray.png"},
    {9, "button_white3.jpg", "resistor_mid_white.jpg", "resistor_edge_white.png"},
    {-1, "button_gold3.jpg", "resistor_mid_gold.jpg", nullptr},
    {-2, "button_silver3.jpg", "resistor_mid_silver.jpg", nullptr},
}};

const BandColour* colour(int64_t code) {
    for (const BandColour& c : kColours) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

constexpr int64_t kCellTag = 1;
constexpr double kCellInset = 4;
constexpr double kCellCornerRadius = 6;

}  // namespace

std::vector<int32_t> digitCodes(int32_t first) {
    std::vector<int32_t> codes;
    for (int32_t code = first; code <= kWhite; ++code) codes.push_back(code);
    return codes;
}

std::vector<int32_t> multiplierCodes() { return {0, 1, 2, 3, 4, 5, 6, 7, kGold, kSilver}; }

int32_t multiplierOfRow(int64_t row) {
    // Rows 8 and 9 are gold and silver, the exponents -1 and -2.
    return static_cast<int32_t>(row < 8 ? row : 7 - row);
}

std::optional<std::string> swatchPicture(int64_t code) {
    const BandColour* c = colour(code);
    return c ? std::optional<std::string>(c->swatch) : std::nullopt;
}

std::optional<std::string> middleBandPicture(int64_t code) {
    const BandColour* c = colour(code);
    return c ? std::optional<std::string>(c->middle) : std::nullopt;
}

std::optional<std::string> edgeBandPicture(int64_t code) {
    const BandColour* c = colour(code);
    return c && c->edge ? std::optional<std::string>(c->edge) : std::nullopt;
}

std::vector<graphics::Color> swatchColumn(const std::vector<int32_t>& codes) {
    std::vector<graphics::Color> column;
    column.reserve(codes.size());
    for (int32_t code : codes) {
        const auto name = swatchPicture(code);
        // Loading once here keeps the picture in the image cache for every cell that paints it.
        if (name) uikit::Image::imageNamed(*name);
        column.push_back(name ? graphics::Color::pattern(*name) : graphics::Color::clear());
    }
    return column;
}

std::shared_ptr<uikit::View> swatchCell(const graphics::Color* colour, double rowWidth, double rowHeight,
                                        const std::shared_ptr<uikit::View>& reusing) {
    if (!colour) return reusing;
    std::shared_ptr<uikit::View> cell = reusing;
    if (!cell || cell->tag() != kCellTag) {
        // The picker keeps the cell's size and centres it in the row: the inset stays on every side.
        cell = std::make_shared<uikit::View>(uikit::Rect{0, 0, rowWidth, rowHeight}.insetBy(kCellInset, kCellInset));
        cell->setTag(kCellTag);
        cell->setUserInteractionEnabled(false);
        // The swatch is one picture for every column width; the cell's own corners round it.
        cell->setCornerRadius(kCellCornerRadius);
    }
    cell->setBackgroundColor(*colour);
    return cell;
}

void showBandPicture(uikit::ImageView* view, const std::optional<std::string>& name) {
    if (!view) return;
    view->setImage(name ? uikit::Image::imageNamed(ui::padPrefixed(*name)) : nullptr);
}

std::string resistanceText(const Calculator& calculator, double value) {
    const _QRTXNormalize n = calculator.normalizeValue(value, false);
    std::string text = foundation::format("%g", n.mantissa);
    if (n.exponent == 6) {
        text += "M";
    } else if (n.exponent == 3) {
        text += "k";
    }
    return text;
}

bool readsAsMarking(const std::vector<int32_t>& digits) {
    if (digits.empty() || digits.front() < 1 || digits.front() > kWhite) return false;
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (digits[i] < kBlack || digits[i] > kWhite) return false;
    }
    return true;
}

void showTypical(uikit::Label& typicalLabel, uikit::Label& nonTypicalLabel, const std::string& typicalWord,
                 const std::string& shown) {
    nonTypicalLabel.setText("");
    typicalLabel.setText(foundation::format("%@ %@", foundation::localizedString(typicalWord), shown));
}

}  // namespace decoders
