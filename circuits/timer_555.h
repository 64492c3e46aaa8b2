#pragma once

// The 555 timer as a monostable and as an astable multivibrator. Ohms, farads, seconds, hertz;
// duty cycles as fractions of the period (the share during which the output is high).
namespace circuits::timer_555 {

// Monostable: the pulse lasts T = 1.1 R1 C1 (C1 charges to two thirds of the supply).
inline constexpr double kMonostableFactor = 1.1;

constexpr double pulseWidth(double r1, double c1) { return kMonostableFactor * r1 * c1; }
constexpr double monostableR1(double t, double c1) { return t / (kMonostableFactor * c1); }
constexpr double monostableC1(double t, double r1) { return t / (kMonostableFactor * r1); }

// Astable: C1 charges through R1 and R2 and discharges through R2, each half swing taking
// 0.7 RC. A diode across R2 lets C1 charge through R1 alone.
inline constexpr double kAstableFactor = 0.7;

constexpr double frequency(double r1, double r2, double c1, bool diode) {
    return 1 / (kAstableFactor * c1 * (r1 + (diode ? 1 : 2) * r2));
}

constexpr double dutyCycle(double r1, double r2, bool diode) {
    return diode ? r1 / (r1 + r2) : (r1 + r2) / (r1 + 2 * r2);
}

struct Resistors {
    double r1 = 0, r2 = 0;
};

// The smallest duty cycle a typed value may ask for (0.1 %).
inline constexpr double kSmallestDutyCycle = 0.001;

// R1 and R2 for a frequency and a duty cycle; not limited. With the diode a duty cycle of
// exactly 0 would leave R2 = 0 / 0: the smallest typed duty cycle stands in for it, so the
// resistors stay finite (and far outside any usable range).
constexpr Resistors astableResistors(double f, double duty, double c1, bool diode) {
    Resistors r;
    if (diode) {
        if (duty == 0) duty = kSmallestDutyCycle;
        r.r1 = duty / (kAstableFactor * c1 * f);
        r.r2 = r.r1 * (1 - duty) / duty;
    } else {
        r.r1 = (2 * duty - 1) / (kAstableFactor * f * c1);
        r.r2 = r.r1 * (1 - duty) / (2 * duty - 1);
    }
    return r;
}

}  // namespace circuits::timer_555
