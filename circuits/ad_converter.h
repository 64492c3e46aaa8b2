#pragma once

#include <cstdint>

// An ideal converter of `bits` bits between the references vref0 and vref1 (V): 2^bits steps,
// codes 0 to steps − 1, code n standing for vref0 + n × step.
namespace circuits::ad_converter {

double steps(int64_t bits);
constexpr double stepVoltage(double vref0, double vref1, double steps) { return (vref1 - vref0) / steps; }
// The code of a voltage between the references: the steps below it, at most steps − 1.
int64_t code(double voltage, double vref0, double step, double steps);
constexpr double voltage(int64_t code, double vref0, double step) { return vref0 + static_cast<double>(code) * step; }

}  // namespace circuits::ad_converter
