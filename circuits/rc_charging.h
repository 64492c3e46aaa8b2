#pragma once

#include <cmath>

// A capacitor C charging through a resistor R from a source V, in Ω, F, V, s, A and C. The
// charged fraction after a time t is 1 − e^(−t/τ) with τ = R·C.
namespace circuits::rc_charging {

constexpr double timeConstant(double resistance, double capacitance) { return resistance * capacitance; }
constexpr double capacitance(double timeConstant, double resistance) { return timeConstant / resistance; }
constexpr double resistance(double timeConstant, double capacitance) { return timeConstant / capacitance; }

inline double chargedFraction(double time, double timeConstant) { return 1 - std::exp(-time / timeConstant); }
// The time at which the charged fraction is reached; infinite for the whole charge.
inline double timeToCharge(double fraction, double timeConstant) { return -timeConstant * std::log(1 - fraction); }

// The current at the start and the charge at the end.
constexpr double peakCurrent(double voltage, double resistance) { return voltage / resistance; }
constexpr double fullCharge(double capacitance, double voltage) { return capacitance * voltage; }
// The current and the charge once `fraction` is charged.
constexpr double currentAt(double voltage, double fraction, double resistance) {
    return voltage * (1 - fraction) / resistance;
}
constexpr double chargeAt(double capacitance, double voltage, double fraction) {
    return capacitance * voltage * fraction;
}

}  // namespace circuits::rc_charging
