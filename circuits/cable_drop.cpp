#include "circuits/cable_drop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace circuits::cable_drop {

namespace {

// AWG diameters in mm for the gauges "0000" (−3) to 50 (ASTM B258: 0.127 mm × 92^((36 − n) / 39),
// to four decimals; "000" is listed as 10.405).
constexpr double kAwgMillimetres[] = {
    11.684, 10.405, 9.2658, 8.2515, 7.3481, 6.5437, 5.8273, 5.1894, 4.6213,  // "0000" .. 5
    4.1154, 3.6649, 3.2636, 2.9064, 2.5882, 2.3048, 2.0525, 1.8278, 1.6277,  // 6 .. 14
    1.4495, 1.2908, 1.1495, 1.0237, 0.9116, 0.8118, 0.7229, 0.6438, 0.5733,  // 15 .. 23
    0.5106, 0.4547, 0.4049, 0.3606, 0.3211, 0.2859, 0.2546, 0.2268, 0.2019,  // 24 .. 32
    0.1798, 0.1601, 0.1426, 0.127,  0.1131, 0.1007, 0.0897, 0.0799, 0.0711,  // 33 .. 41
    0.0633, 0.0564, 0.0502, 0.0447, 0.0398, 0.0355, 0.0316, 0.0281, 0.0251,  // 42 .. 50
};
static_assert(std::size(kAwgMillimetres) == kThinnestGauge - kThickestGauge + 1);

}  // namespace

double awgDiameter(int32_t gauge) {
    if (gauge < kThickestGauge || gauge > kThinnestGauge) return 0;
    return kAwgMillimetres[gauge - kThickestGauge] / 1000;
}

double crossSection(double diameter, int32_t wires) { return diameter * (diameter * std::numbers::pi) * 0.25 * wires; }

double diameter(double crossSection) { return std::sqrt(crossSection * 4 / std::numbers::pi); }

Drop drop(double resistance, double current, double supply) {
    const double lost = resistance * current;
    return {lost, std::max(supply - lost, 0.0), lost / supply > 1 ? 100 : 100 * lost / supply};
}

}  // namespace circuits::cable_drop
