#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "ui/scaled_field.h"

namespace passive {

// How a computed figure is shown in a result label: split under an SI prefix, the mantissa
// rounded to some decimals, the unit chosen by the exponent.
struct PrefixedLabelSpec {
    ui::FieldNormalizer normalizer = ui::FieldNormalizer::UpToMega;
    bool subUnits = true;
    // The shown exponent is clamped to this range where one is given.
    std::optional<int64_t> minExponent;
    std::optional<int64_t> maxExponent;
    int64_t decimals = 3;
    std::map<int64_t, std::string> unitTexts;  // by exponent; a missing one appends nothing
};

struct PrefixedValue {
    bool finite = false;  // false: the figure has no place on the display
    double mantissa = 0;  // rounded for display
    int64_t exponent = 0;
    std::string unit;
};

PrefixedValue splitPrefixed(const Calculator& calculator, const PrefixedLabelSpec& spec, double value);

// The label gets `format` filled with the mantissa, then the unit appended. An infinite or NaN
// figure empties the label. Answers the exponent shown (0 for an empty label).
int64_t showPrefixed(uikit::Label& label, const Calculator& calculator, const PrefixedLabelSpec& spec,
                     const std::string& format, double value);

}  // namespace passive
