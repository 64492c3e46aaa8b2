#pragma once

// The resistor divider of an adjustable regulator with a 1.25 V reference between its output and
// adjust pins: Vout = 1.25 V × (R1 + R2) / R1. Volts and ohms.
namespace circuits::adjustable_regulator {

inline constexpr double kReference = 1.25;
// A typed output below the reference is raised a hair above it, so the divider stays finite.
inline constexpr double kTypedFloor = 1.251;
// Headroom the regulator needs between input and output: the resistor goals ask 1.5 V, a
// computed output is held 1.25 V under the input.
inline constexpr double kTypedHeadroom = 1.5;
inline constexpr double kComputedHeadroom = 1.25;

constexpr double outputVoltage(double r1, double r2) { return (r1 + r2) * kReference / r1; }
constexpr double r1For(double vout, double r2) { return r2 / (vout / kReference - 1); }
constexpr double r2For(double vout, double r1) { return r1 * (vout / kReference - 1); }
// R2 / (R1 + R2), the share the ratio slider moves.
constexpr double ratio(double r1, double r2) { return r2 / (r1 + r2); }

// A typed output limited for the resistor goals.
struct TypedOutput {
    double vout = 0;
    bool raisedToFloor = false;     // below the reference: raised to 1.251 V
    bool loweredToCeiling = false;  // at or above Vin − 1.5 V
    bool noOutputFits = false;      // the ceiling lies under the floor
};

// The floor first, then the ceiling Vin − 1.5 V. An input so low that its ceiling lies under the
// floor leaves no output that fits: the floor holds then, so that the divider stays finite and
// positive, and it is reported as the ceiling reached in either goal.
constexpr TypedOutput limitTypedOutput(double vin, double vout) {
    TypedOutput limited{vout};
    if (limited.vout < kReference) {
        limited.vout = kTypedFloor;
        limited.raisedToFloor = true;
    }
    const double ceiling = vin - kTypedHeadroom;
    if (limited.vout >= ceiling) {
        limited.noOutputFits = ceiling < kTypedFloor;
        limited.vout = limited.noOutputFits ? kTypedFloor : ceiling;
        limited.loweredToCeiling = true;
    }
    return limited;
}

// An output computed from the divider, held inside what the input allows.
struct ComputedOutput {
    double vout = 0;
    bool atCeiling = false;  // Vin − 1.25 V reached
    bool atFloor = false;    // below the reference, only after the ceiling with Vin under 2.5 V
};

constexpr ComputedOutput limitComputedOutput(double vin, double vout) {
    ComputedOutput limited{vout};
    if (limited.vout >= vin - kComputedHeadroom) {
        limited.vout = vin - kComputedHeadroom;
        limited.atCeiling = true;
    }
    if (limited.vout < kReference) {
        limited.vout = kReference;
        limited.atFloor = true;
    }
    return limited;
}

}  // namespace circuits::adjustable_regulator
