#include "calculators/active/qrtx_rc_filter_steps.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/format.h"
#include "platform/foundation/number_text.h"

namespace rc_filter_screen {

namespace {

ui::ScaledFieldDescription field(int64_t segmentZero, int64_t maxExponent, std::map<int64_t, std::string> units,
                                 double minimum, double maximum) {
    ui::ScaledFieldDescription description;
    description.segmentZeroExponent = segmentZero;
    description.minExponent = segmentZero;
    description.maxExponent = maxExponent;
    description.parser = ui::FieldParser::SevenDigits;
    description.decimals = 3;
    description.unitTexts = std::move(units);
    description.minimum = minimum;
    description.maximum = maximum;
    return description;
}

}  // namespace

const ui::ScaledFieldDescription kR = field(-3, 6, {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}}, 0.001, 1e8);
const ui::ScaledFieldDescription kC = field(-12, -3, {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}}, 1e-12, 10);
const ui::ScaledFieldDescription kF = field(0, 6, {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}}, 0.1, kHighestFrequency);
const ui::ScaledFieldDescription kFx = kF;

double readGain(const Calculator& calculator, const std::string& text) {
    return std::clamp(-calculator.textToDouble6(text, 0), -400.0, 0.0);
}

double roundGain(double gain) { return std::round(10 * gain) / 10; }

std::string gainText(double gain) {
    const double attenuation = -gain;
    return foundation::format("%g", attenuation == 0 ? 0.0 : attenuation);
}

uint8_t readStages(const std::string& text) {
    return static_cast<uint8_t>(std::clamp<int64_t>(foundation::textIntegerValue(text), 1, 10));
}

std::string stagesText(uint8_t stages) { return foundation::format("%u", static_cast<unsigned>(stages)); }

}  // namespace rc_filter_screen
