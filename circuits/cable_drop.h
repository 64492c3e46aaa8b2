#pragma once

#include <cstdint>

// The resistance of a conductor and the voltage lost on it, in m, m², Ω, V and A.
namespace circuits::cable_drop {

inline constexpr double kCopperResistivity = 1.724e-8;    // Ω·m, annealed copper
inline constexpr double kAluminiumResistivity = 2.82e-8;  // Ω·m

// The diameter of an AWG gauge, in metres: −1, −2, −3 stand for "00", "000", "0000", and 0 to 50
// for the gauges of that number; 0 for any other.
double awgDiameter(int32_t gauge);
inline constexpr int32_t kThickestGauge = -3;
inline constexpr int32_t kThinnestGauge = 50;

// The cross-section of `wires` round wires of one diameter, and the diameter of one round wire
// of a cross-section.
double crossSection(double diameter, int32_t wires = 1);
double diameter(double crossSection);

constexpr double resistance(double resistivity, double length, double crossSection) {
    return resistivity * length / crossSection;
}

struct Drop {
    double drop = 0;         // V across the conductor
    double loadVoltage = 0;  // V left at the load, never below 0
    double percent = 0;      // the drop in percent of the supply, at most 100
};
Drop drop(double resistance, double current, double supply);

}  // namespace circuits::cable_drop
