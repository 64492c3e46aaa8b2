#include "semiconductors/package_table.h"

#include <algorithm>

#include "platform/foundation/format.h"
#include "ui/pad.h"

namespace semiconductors {

namespace {
bool holds(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

bool PackageRow::matches(const std::string& packageCode, const std::string& pinCode) const {
    const bool package = holds(packageCodes, packageCode);
    const bool pins = holds(pinCodes, pinCode);
    return needsBoth ? package && pins : package || pins;
}

const PinRow* findPinRow(const std::vector<PinRow>& rows, const std::string& code) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const PinRow& row) { return holds(row.codes, code); });
    return found == rows.end() ? nullptr : &*found;
}

std::string pictureFileName(const std::string& base) { return base + (ui::isPad() ? "@2x.png" : ".png"); }

std::shared_ptr<uikit::Image> devicePicture(const std::string& base) {
    return uikit::Image::imageNamed(pictureFileName(base));
}

std::string scaledText(const _QRTXNormalize& normalized, int firstExponent, const std::vector<std::string>& units) {
    std::string text = foundation::format("%g", static_cast<double>(normalized.mantissa));
    const int step = normalized.exponent - firstExponent;
    if (step >= 0 && step % 3 == 0 && static_cast<std::size_t>(step / 3) < units.size()) {
        text += units[static_cast<std::size_t>(step / 3)];
    }
    return text;
}

}  // namespace semiconductors
