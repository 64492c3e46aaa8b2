#pragma once

// Two resistors in parallel, in ohms.
namespace circuits::parallel_resistors {

// The combined resistance of r1 and r2.
constexpr double combined(double r1, double r2) { return r1 * r2 / (r1 + r2); }
// The resistor that, beside `fixed`, gives `combined`; only meaningful for combined < fixed.
constexpr double partner(double combined, double fixed) { return combined * fixed / (fixed - combined); }

}  // namespace circuits::parallel_resistors
