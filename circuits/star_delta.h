#pragma once

// The star (Y) and delta (Δ) networks of three resistors, in ohms. The star resistors r1, r2, r3
// run from terminals 1, 2, 3 to the star point; delta ra lies opposite terminal 1, rb opposite 2
// and rc opposite 3.
namespace circuits::star_delta {

struct Star {
    double r1 = 0, r2 = 0, r3 = 0;
};
struct Delta {
    double ra = 0, rb = 0, rc = 0;
};

// Each delta resistor is the sum of the star's pair products over the opposite star resistor.
constexpr Delta deltaFromStar(const Star& y) {
    const double s = y.r1 * y.r2 + y.r1 * y.r3 + y.r2 * y.r3;
    return {s / y.r1, s / y.r2, s / y.r3};
}
// Each star resistor is the product of its two adjacent delta resistors over their sum.
constexpr Star starFromDelta(const Delta& d) {
    const double sum = d.ra + d.rb + d.rc;
    return {d.rb * d.rc / sum, d.ra * d.rc / sum, d.ra * d.rb / sum};
}

}  // namespace circuits::star_delta
