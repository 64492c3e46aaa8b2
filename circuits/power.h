#pragma once

// Electric power P = V × I and the two quantities it gives back, in W, V and A.
namespace circuits::power {

constexpr double power(double voltage, double current) { return voltage * current; }
constexpr double voltage(double power, double current) { return power / current; }
constexpr double current(double power, double voltage) { return power / voltage; }

}  // namespace circuits::power
