#pragma once

#include <numbers>

// Reactance of a capacitor and of an inductor at a frequency, in Hz, F, H and Ω, and each of
// the three quantities from the other two.
namespace circuits::reactance {

// Xc = 1 / (2π f C); the same product gives f from C and Xc, and C from f and Xc.
constexpr double capacitive(double frequency, double capacitance) {
    return 1 / (((frequency * capacitance) * 2) * std::numbers::pi);
}
constexpr double capacitiveFrequency(double capacitance, double reactance) {
    return capacitive(capacitance, reactance);
}
constexpr double capacitance(double frequency, double reactance) { return capacitive(frequency, reactance); }

// XL = 2π f L.
constexpr double inductive(double frequency, double inductance) {
    return ((frequency * inductance) * 2) * std::numbers::pi;
}
// f = XL / (2π L) and L = XL / (2π f).
constexpr double inductiveFrequency(double inductance, double reactance) {
    return reactance / ((inductance + inductance) * std::numbers::pi);
}
constexpr double inductance(double frequency, double reactance) { return inductiveFrequency(frequency, reactance); }

}  // namespace circuits::reactance
