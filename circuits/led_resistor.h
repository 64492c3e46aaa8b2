#pragma once

// The series resistor of N LEDs fed from a source V, in V, A and Ω. In series the LEDs drop
// N·VD and all carry the resistor's current ID; side by side they drop VD and the resistor
// carries N·ID.
namespace circuits::led_resistor {

enum class Wiring { Series, SideBySide };

constexpr double ledsDrop(double n, double vd, Wiring wiring) { return wiring == Wiring::Series ? n * vd : vd; }
constexpr double resistorCurrent(double n, double id, Wiring wiring) { return wiring == Wiring::Series ? id : n * id; }
// The resistor that leaves `drop` to the LEDs at the resistor's current.
constexpr double resistance(double v, double drop, double current) { return (v - drop) / current; }

constexpr double sourceVoltage(double n, double vd, double id, double r, Wiring wiring) {
    return wiring == Wiring::Series ? id * r + n * vd : n * id * r + vd;
}
constexpr double ledVoltage(double v, double n, double id, double r, Wiring wiring) {
    return wiring == Wiring::Series ? (v - id * r) / n : v - n * id * r;
}
constexpr double ledCurrent(double v, double n, double vd, double r, Wiring wiring) {
    return wiring == Wiring::Series ? (v - n * vd) / r : (v - vd) / (n * r);
}
constexpr double resistorPower(double v, double n, double vd, double id, Wiring wiring) {
    return wiring == Wiring::Series ? id * (v - n * vd) : n * id * (v - vd);
}

}  // namespace circuits::led_resistor
