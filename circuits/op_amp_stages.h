#pragma once

// Op-amp stages with two resistors: R1 from the inverting input to ground (non-inverting stage)
// or to the input (inverting stage), R2 the feedback. Ohms, volts; the inverting stage's gain
// is kept as its magnitude.
namespace circuits::op_amp_stages {

enum class Stage { NonInverting, Inverting };

constexpr double gainFromResistors(Stage stage, double r1, double r2) {
    return stage == Stage::NonInverting ? (r1 + r2) / r1 : r2 / r1;
}

constexpr double outputVoltage(Stage stage, double vin, double gain) {
    return stage == Stage::NonInverting ? vin * gain : -(vin * gain);
}

constexpr double gainFromVoltages(Stage stage, double vin, double vout) {
    return stage == Stage::NonInverting ? vout / vin : -vout / vin;
}

constexpr double r2ForGain(Stage stage, double r1, double gain) {
    return stage == Stage::NonInverting ? r1 * (gain - 1) : r1 * gain;
}

}  // namespace circuits::op_amp_stages
