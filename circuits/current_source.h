#pragma once

// A regulator with a 1.25 V reference as a constant-current source: the programming resistor R
// carries the reference, I = 1.25 V / R. Amperes, ohms, watts.
namespace circuits::current_source {

inline constexpr double kReference = 1.25;

constexpr double current(double resistance) { return kReference / resistance; }
constexpr double resistance(double current) { return kReference / current; }
// Power dissipated in R.
constexpr double dissipation(double current) { return kReference * current; }

}  // namespace circuits::current_source
