#include "calculators/passive/prefixed_label.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/format.h"

namespace passive {

PrefixedValue splitPrefixed(const Calculator& calculator, const PrefixedLabelSpec& spec, double value) {
    PrefixedValue result;
    if (!std::isfinite(value)) return result;
    const _QRTXNormalize split = spec.normalizer == ui::FieldNormalizer::UpToGiga
                                     ? calculator.normalizeValue9(value, spec.subUnits)
                                     : calculator.normalizeValue(value, spec.subUnits);
    int64_t exponent = split.exponent;
    if (spec.minExponent) exponent = std::max(exponent, *spec.minExponent);
    if (spec.maxExponent) exponent = std::min(exponent, *spec.maxExponent);
    const double mantissa =
        calculator.qrtx_round3_float(value / std::pow(10.0, static_cast<double>(exponent)), spec.decimals);
    if (!std::isfinite(mantissa)) return result;
    result.finite = true;
    result.mantissa = mantissa == 0 ? 0.0 : mantissa;  // a zero rounded from below shows without its sign
    result.exponent = exponent;
    if (const auto unit = spec.unitTexts.find(exponent); unit != spec.unitTexts.end()) result.unit = unit->second;
    return result;
}

int64_t showPrefixed(uikit::Label& label, const Calculator& calculator, const PrefixedLabelSpec& spec,
                     const std::string& format, double value) {
    const PrefixedValue shown = splitPrefixed(calculator, spec, value);
    if (!shown.finite) {
        label.setText({});
        return 0;
    }
    label.setText(foundation::format(format, shown.mantissa) + shown.unit);
    return shown.exponent;
}

}  // namespace passive
