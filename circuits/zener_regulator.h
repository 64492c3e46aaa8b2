#pragma once

// A Zener shunt regulator: a series resistor from the input and a Zener diode across the
// output. Volts, amperes, ohms, watts.
namespace circuits::zener_regulator {

// The input must stay this far above the output.
inline constexpr double kMinimumDrop = 3;
// Design margins: the resistor passes 11 % more than the load draws, the Zener is rated for 10 %
// more than the load current at its voltage.
inline constexpr double kResistorCurrentFactor = 1.11;
inline constexpr double kZenerPowerFactor = 1.1;

struct Inputs {
    double vinmin = 0, vinmax = 0;
};

// The input range raised to fit the output: Vinmin at least Vout + 3 V, Vinmax at least Vinmin.
constexpr Inputs fitInputs(double vinmin, double vinmax, double vout) {
    Inputs fitted{vinmin, vinmax};
    if (fitted.vinmin < vout + kMinimumDrop) fitted.vinmin = vout + kMinimumDrop;
    if (fitted.vinmin > fitted.vinmax) fitted.vinmax = fitted.vinmin;
    return fitted;
}

struct Design {
    double vz = 0;   // Zener voltage
    double r = 0;    // series resistor
    double pdr = 0;  // resistor dissipation at the highest input
    double pdz = 0;  // Zener rating
};

constexpr Design design(double vinmin, double vinmax, double vout, double iout) {
    Design d;
    d.vz = vout;
    d.r = (vinmin - vout) / (iout * kResistorCurrentFactor);
    d.pdr = (vinmax - vout) * (vinmax - vout) / d.r;
    d.pdz = vout * kZenerPowerFactor * iout;
    return d;
}

}  // namespace circuits::zener_regulator
