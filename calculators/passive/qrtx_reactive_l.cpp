#include "calculators/passive/qrtx_reactive_l.h"

#include "circuits/reactance.h"
#include "ui/goal_selector.h"
#include "ui/scaled_field.h"

const ui::ScaledFieldDescription QRTXReactiveL::kFrequency{
    .segmentZeroExponent = 0,
    .minExponent = 0,
    .maxExponent = 9,
    .normalizer = ui::FieldNormalizer::UpToGiga,
    .unitTexts = {{0, "Hz"}, {3, "kHz"}, {6, "MHz"}, {9, "GHz"}}};
const ui::ScaledFieldDescription QRTXReactiveL::kInductivity{
    .segmentZeroExponent = -9,
    .minExponent = -9,
    .maxExponent = 0,
    .decimals = std::nullopt,
    .unitTexts = {{-9, "nH"}, {-6, "µH"}, {-3, "mH"}, {0, "H"}}};
const ui::ScaledFieldDescription QRTXReactiveL::kReactance{.segmentZeroExponent = -3,
                                                           .minExponent = -3,
                                                           .maxExponent = 6,
                                                           .decimals = std::nullopt,
                                                           .unitTexts = {{-3, "mΩ"}, {0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}}};

namespace {

ui::ScaledFieldDescription withZeroCheck(ui::ScaledFieldDescription description, double minimum, const char* message) {
    description.minimum = minimum;
    description.minimumMessage = message;
    return description;
}

}  // namespace

const ui::ScaledFieldDescription QRTXReactiveL::kFrequencyChecked =
    withZeroCheck(kFrequency, 0.001, "The frequerency can't be ZERO! It's DC!");
const ui::ScaledFieldDescription QRTXReactiveL::kInductivityChecked =
    withZeroCheck(kInductivity, 1e-12, "The inductivity can't be ZERO! It's shortcut!");

std::array<ReactanceScreen::Row, 3> QRTXReactiveL::rows() {
    return {{{kFrequency, textEditFreq, selectorFreq, labelFreqMult, mult_f},
             {kInductivity, textEditInductiv, selectorIductiv, labelInductivMult, mult_l},
             {kReactance, textEditXL, selectorXL, labelXlMult, mult_xl}}};
}

void QRTXReactiveL::solve(int64_t goal, const Calculator& calc, ui::ParameterAlert& alerts) {
    const auto [frequency, inductivity, reactance] = rows();
    switch (goal) {
        case 1:
            ui::computeGoal(calc, &alerts, inductivity.scaledAs(kInductivityChecked), reactance.scaled(),
                            frequency.scaled(), circuits::reactance::inductiveFrequency);
            break;
        case 2:
            ui::computeGoal(calc, &alerts, frequency.scaledAs(kFrequencyChecked), reactance.scaled(),
                            inductivity.scaled(), circuits::reactance::inductance);
            break;
        case 3:
            ui::computeGoal(calc, &alerts, frequency.scaled(), inductivity.scaled(), reactance.scaled(),
                            circuits::reactance::inductive);
            break;
        default: break;
    }
}
