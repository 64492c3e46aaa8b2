#pragma once

// What a resistance or voltage row shows, named by its unit, for compact tables of cases: the
// rows' multipliers list Ω kΩ MΩ and µV mV V, in that order.

#include <string>
#include <utility>

#include "tests/calculators/passive/passive_test_support.h"

namespace passive_test::units {

inline Shown ohm(std::string text) { return {std::move(text), 0, "Ω"}; }
inline Shown kOhm(std::string text) { return {std::move(text), 1, "kΩ"}; }
inline Shown MOhm(std::string text) { return {std::move(text), 2, "MΩ"}; }
inline Shown uV(std::string text) { return {std::move(text), 0, "µV"}; }
inline Shown mV(std::string text) { return {std::move(text), 1, "mV"}; }
inline Shown V(std::string text) { return {std::move(text), 2, "V"}; }

}  // namespace passive_test::units
