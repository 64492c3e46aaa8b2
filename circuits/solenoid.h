#pragma once

#include <numbers>

// The inductance of a long single-layer solenoid, L = µ0 µr N² (π D² / 4) / l, in H and m, with
// µ0 = 4π × 10⁻⁷ H/m.
namespace circuits::solenoid {

constexpr double inductance(double turns, double diameter, double length, double permeability = 1) {
    return turns * turns * std::numbers::pi * 1e-7 * (diameter * (diameter * std::numbers::pi)) / length * permeability;
}

}  // namespace circuits::solenoid
