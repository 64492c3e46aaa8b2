#pragma once

// The reservoir capacitor after a rectifier: the capacitor discharges by the load current between
// charging pulses, so C = I / (f × ΔU × pulses per period of the mains), with the pulses 1 for a
// half-wave, 2 for a full-wave and 3 for a three-phase rectifier. In A, Hz, F and V.
namespace circuits::smoothing_capacitor {

constexpr double capacitance(double current, double frequency, double ripple, double pulses) {
    return current / (frequency * ripple * pulses);
}
// The peak-to-peak ripple a capacitance leaves.
constexpr double ripple(double current, double frequency, double capacitance, double pulses) {
    return current / (frequency * capacitance * pulses);
}

}  // namespace circuits::smoothing_capacitor
