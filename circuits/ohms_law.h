#pragma once

// Ohm's law and the power it dissipates, in SI units (A, V, Ω, W).
namespace circuits::ohms_law {

constexpr double current(double voltage, double resistance) { return voltage / resistance; }
constexpr double voltage(double current, double resistance) { return current * resistance; }
constexpr double resistance(double voltage, double current) { return voltage / current; }
constexpr double power(double voltage, double current) { return voltage * current; }

}  // namespace circuits::ohms_law
