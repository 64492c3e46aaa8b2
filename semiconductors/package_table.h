#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "platform/foundation/value.h"
#include "platform/uikit/image.h"

// The package and pin tables of the details screens, as data the screens and the data test read.
namespace semiconductors {

// One row of a package table. It matches when the package code (`caps_fig`) is one of
// `packageCodes` or the pin code (`caps_sch`) one of `pinCodes`; with `needsBoth`, only when both
// are. A row may carry no picture (the picture stays) or clear the symbol.
struct PackageRow {
    std::vector<std::string> packageCodes;
    std::vector<std::string> pinCodes;
    std::string picture;  // base name; empty: the picture is left as it is
    std::string caption;
    bool needsBoth = false;
    bool captionLocalized = false;
    bool clearsSymbol = false;

    bool matches(const std::string& packageCode, const std::string& pinCode) const;
};

// One row of a pin table: the texts of the three pin labels for each of its codes.
struct PinRow {
    std::string first, second, third;
    std::vector<std::string> codes;
};

// The row whose codes hold `code` exactly, or null.
const PinRow* findPinRow(const std::vector<PinRow>& rows, const std::string& code);

// A bundle picture by base name: "name.png" on a phone, "name@2x.png" on a pad.
std::string pictureFileName(const std::string& base);
std::shared_ptr<uikit::Image> devicePicture(const std::string& base);

// "%g" of the engine's single-precision mantissa, then the unit for its exponent (none when the
// exponent has no unit in `units`, which lists the units from `firstExponent` up in steps of 3).
std::string scaledText(const _QRTXNormalize& normalized, int firstExponent, const std::vector<std::string>& units);

}  // namespace semiconductors
