#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "platform/graphics/color.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view.h"

// What the colour-band screens share: the band colours with their digit codes and pictures, the
// swatch cells of their pickers and the texts of a decoded value.
namespace decoders {

// Digit codes of the band colours; gold and silver are also their multiplier exponents.
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kWhite = 9;
inline constexpr int32_t kGold = -1;
inline constexpr int32_t kSilver = -2;

// Picker columns as colour codes, top to bottom: the digits (from brown when black cannot lead),
// and the resistor multiplier column, black to violet, then gold and silver.
std::vector<int32_t> digitCodes(int32_t first);
std::vector<int32_t> multiplierCodes();
// The exponent of a row of the multiplier column.
int32_t multiplierOfRow(int64_t row);

// Picture names by colour code; none for a code outside the colours a picture exists for.
std::optional<std::string> swatchPicture(int64_t code);      // "button_red3.jpg", black to silver
std::optional<std::string> middleBandPicture(int64_t code);  // "resistor_mid_red.jpg", black to silver
std::optional<std::string> edgeBandPicture(int64_t code);    // "resistor_edge_red.png", brown to white

// One picker column: the pattern colour of each row's swatch, top to bottom.
std::vector<graphics::Color> swatchColumn(const std::vector<int32_t>& codes);

// The row view of a swatch column painted with `colour`, a row's entry of its column. A view
// handed out before (tag 1) is kept and only recoloured; otherwise a rounded cell of the row's
// size inset by 4 points is made. No colour (a row or column outside the lists) leaves the
// offered view as it is.
std::shared_ptr<uikit::View> swatchCell(const graphics::Color* colour, double rowWidth, double rowHeight,
                                        const std::shared_ptr<uikit::View>& reusing);

// Shows a band picture, with the pad prefix on a pad; no name clears the view, no view does nothing.
void showBandPicture(uikit::ImageView* view, const std::optional<std::string>& name);

// "%g" of the single-precision mantissa with "M" or "k" (resistor screens: no sub-units).
std::string resistanceText(const Calculator& calculator, double value);

// Whether bands read as a marking: a first digit from brown to white, the others black to
// white. A reading from the other end of a part can start with its multiplier (black, gold,
// silver) or put a gold or silver band among its digits; that is no marking at all.
bool readsAsMarking(const std::vector<int32_t>& digits);

// The verdict labels of a typical value: the non-typical label empty, the typical label the
// looked-up word, a blank and `shown`.
void showTypical(uikit::Label& typicalLabel, uikit::Label& nonTypicalLabel, const std::string& typicalWord,
                 const std::string& shown);

}  // namespace decoders
