#pragma once

#include <cmath>
#include <numbers>

// The resonance of an inductor and a capacitor, f = 1 / (2π √(LC)), in Hz, F and H, and each
// component from the frequency and the other one.
namespace circuits::lc_resonance {

inline constexpr double kFourPiSquared = 4 * std::numbers::pi * std::numbers::pi;

inline double frequency(double inductance, double capacitance) {
    return 1 / (std::sqrt(inductance * capacitance) * (2 * std::numbers::pi));
}
// C = 1 / (4π² f² L); the same with C in place of L gives L.
constexpr double capacitance(double frequency, double inductance) {
    return 1 / ((frequency * (frequency * kFourPiSquared)) * inductance);
}
constexpr double inductance(double frequency, double capacitance) {
    return 1 / ((frequency * (frequency * kFourPiSquared)) * capacitance);
}

}  // namespace circuits::lc_resonance
