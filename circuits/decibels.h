#pragma once

#include <cmath>

// Levels in decibels: `perDecade` decibels for each factor of ten of the ratio, 10 for power
// ratios and 20 for amplitude (field) ratios.
namespace circuits::decibels {

inline constexpr double kPowerPerDecade = 10;
inline constexpr double kAmplitudePerDecade = 20;

inline double ratio(double decibels, double perDecade) { return std::pow(10.0, decibels / perDecade); }
inline double level(double ratio, double perDecade) { return perDecade * std::log10(ratio); }

}  // namespace circuits::decibels
