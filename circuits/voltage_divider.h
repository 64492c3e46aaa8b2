#pragma once

// A resistive divider: R1 above, R2 below, an optional load RL across R2; the ratio k = Vo / Vi.
// In V, Ω and W.
namespace circuits::voltage_divider {

// R2 with the load across it, or R2 alone.
constexpr double lowerLeg(double r2, double rl, bool loaded) { return loaded ? r2 * rl / (r2 + rl) : r2; }
constexpr double ratio(double r1, double lowerLeg) { return lowerLeg / (lowerLeg + r1); }
constexpr double output(double vi, double ratio) { return vi * ratio; }
constexpr double input(double vo, double ratio) { return vo / ratio; }
constexpr double ratioOf(double vo, double vi) { return vo / vi; }

// R1 for a ratio over a lower leg.
constexpr double upperFor(double ratio, double lowerLeg) { return lowerLeg / ratio - lowerLeg; }
// The lower leg a ratio asks for under R1.
constexpr double lowerLegFor(double r1, double ratio) { return r1 * ratio / (1 - ratio); }
// The R2 that beside RL makes the lower leg `leg`; only meaningful for leg < RL.
constexpr double lowerBesideLoad(double leg, double rl) { return leg * rl / (rl - leg); }

struct Pair {
    double r1 = 0, r2 = 0;
};
// R1 and R2 for a ratio with their sum kept at `sum`, unloaded.
constexpr Pair atConstantSum(double sum, double ratio) { return {sum * (1 - ratio), sum * ratio}; }
// The same with RL across R2: R2 is the positive root of R2² + (RL/k − Rs)·R2 − Rs·RL = 0.
Pair atConstantSumLoaded(double sum, double ratio, double rl);

// The power a resistor takes with a voltage across it.
constexpr double power(double voltage, double resistance) { return voltage * voltage / resistance; }

}  // namespace circuits::voltage_divider
