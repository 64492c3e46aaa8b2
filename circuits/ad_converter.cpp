#include "circuits/ad_converter.h"

#include <algorithm>
#include <cmath>

namespace circuits::ad_converter {

double steps(int64_t bits) { return std::pow(2.0, static_cast<double>(bits)); }

int64_t code(double voltage, double vref0, double step, double steps) {
    const double below = std::trunc((voltage - vref0) / step);
    return static_cast<int64_t>(std::clamp(below, 0.0, steps - 1));
}

}  // namespace circuits::ad_converter
