#include <cmath>

#include "engine/calculator.h"

namespace {

// Each band divides by the double nearest its decimal constant (x / 0.001, not x × 1000), and
// each later test that holds overrides the earlier ones, so a negative x ends in the lowest band.
void applyLowerBands(double x, bool sub, int32_t& exponent, double& quotient) {
    if (x < 1000) {
        exponent = 0;
        quotient = x;
    }
    if (!sub) {
        return;
    }
    if (x < 1) {
        exponent = -3;
        quotient = x / 0.001;
    }
    if (x < 0.001) {
        exponent = -6;
        quotient = x / 0.000001;
    }
    if (x < 0.000001) {
        exponent = -9;
        quotient = x / 1e-9;
    }
    if (x < 1e-9) {
        exponent = -12;
        quotient = x / 1e-12;
    }
}

_QRTXNormalize finish(double x, int32_t exponent, double quotient) {
    if (x == 0) {
        return {0.0f, 0};
    }
    return {static_cast<float>(quotient), exponent};
}

}  // namespace

_QRTXNormalize Calculator::normalizeValue(double x, bool sub) const {
    int32_t exponent = 3;
    double quotient = x / 1000;
    if (x >= 1000000 || std::isnan(x)) {
        exponent = 6;
        quotient = x / 1000000;
    }
    applyLowerBands(x, sub, exponent, quotient);
    return finish(x, exponent, quotient);
}

_QRTXNormalize Calculator::normalizeValue9(double x, bool sub) const {
    int32_t exponent = 6;
    double quotient = x / 1000000;
    if (x >= 1e9 || std::isnan(x)) {
        exponent = 9;
        quotient = x / 1e9;
    }
    if (x < 1000000) {
        exponent = 3;
        quotient = x / 1000;
    }
    applyLowerBands(x, sub, exponent, quotient);
    return finish(x, exponent, quotient);
}
