#include "calculators/passive/qrtx_reactive_c.h"

#include "circuits/reactance.h"
#include "ui/goal_selector.h"
#include "ui/scaled_field.h"

// The checks are those of the inputs: a computed field is never read.
const ui::ScaledFieldDescription QRTXReactiveC::kFrequency{.segmentZeroExponent = 0,
                                                           .minExponent = 0,
                                                           .maxExponent = 9,
                                                           .normalizer = ui::FieldNormalizer::UpToGiga,
                                                           .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}},
                                                           .minimum = 0.001,
                                                           .minimumMessage = "The frequerency can't be ZERO! It's DC!"};
const ui::ScaledFieldDescription QRTXReactiveC::kCapacity{
    .segmentZeroExponent = -12,
    .minExponent = -12,
    .maxExponent = -3,
    .decimals = std::nullopt,
    .unitTexts = {{-12, "pF"}, {-9, "nF"}, {-6, "µF"}, {-3, "mF"}},
    .minimum = 1e-15,
    .minimumMessage = "The capacity can't be ZERO! It's break circuit!"};
const ui::ScaledFieldDescription QRTXReactiveC::kReactance{
    .segmentZeroExponent = -3,
    .minExponent = -3,
    .maxExponent = 6,
    .decimals = std::nullopt,
    .unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}},
    .minimum = 1e-6,
    .minimumMessage = "The current can't be ZERO! It's shortcut!"};

std::array<ReactanceScreen::Row, 3> QRTXReactiveC::rows() {
    return {{{kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f},
             {kCapacity, textEditCapacity, selectorCapacity, labelCapacMult, mult_c},
             {kReactance, texEditXC, selectorXC, labelXcMult, mult_xc}}};
}

void QRTXReactiveC::solve(int64_t goal, const Calculator& calc, ui::ParameterAlert& alerts) {
    const auto [frequency, capacity, reactance] = rows();
    // The inputs are read in the order of their checks.
    switch (goal) {
        case 1:
            ui::computeGoal(calc, &alerts, capacity.scaled(), reactance.scaled(), frequency.scaled(),
                            circuits::reactance::capacitiveFrequency);
            break;
        case 2:
            ui::computeGoal(calc, &alerts, reactance.scaled(), frequency.scaled(), capacity.scaled(),
                            [](double xc, double f) { return circuits::reactance::capacitance(f, xc); });
            break;
        case 3:
            ui::computeGoal(calc, &alerts, capacity.scaled(), frequency.scaled(), reactance.scaled(),
                            [](double c, double f) { return circuits::reactance::capacitive(f, c); });
            break;
        default: break;
    }
}
