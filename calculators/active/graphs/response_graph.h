#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/context.h"
#include "platform/graphics/geometry.h"

// The drawing shared by the four response graphs: a logarithmic frequency axis with decade and
// minor lines, a gain or phase axis with value lines, the curve, and the marker of the screen's
// gain and frequency. Each graph passes its row of the variant table.
namespace graphs {

// How the frequency axis follows the frequency at which the gain reaches the floor.
enum class FrequencyRule {
    EndsAtFloor,    // low-pass: the floor's decade is the last, five decades at most, from 1 Hz
    StartsAtFloor,  // high-pass: the floor's decade is the first
};

enum class ValueAxis {
    Gain,          // 0 dB at the top, the floor at the bottom
    FallingPhase,  // 0° at the top, −90°·N at the bottom
    RisingPhase,   // 0° at the bottom, +90°·N at the top
};

struct GraphVariant {
    FrequencyRule rule = FrequencyRule::EndsAtFloor;
    int decades = 5;         // the span of a high-pass axis
    double labelOffset = 5;  // decade labels this far below the plot
    ValueAxis axis = ValueAxis::Gain;
    bool curveFromFloor = false;  // the curve begins where the gain leaves the floor
    bool keepBelowTop = false;    // sample points above the top are left out too
};

// The four rows of the variant table.
extern const GraphVariant kLowPassGain, kLowPassPhase, kHighPassGain, kHighPassPhase;

// What a graph knows of the circuit: the frequency at a gain, and the value it plots (gain or
// phase) at a frequency, both for the graph's stage count.
struct GraphQuestions {
    std::function<double(double gain)> frequencyAtGain;
    std::function<double(double frequency)> valueAt;
};

// The properties the screen sets, and the screen's scale read when the view was made.
struct GraphState {
    double scale = 1;
    uint8_t N = 0;
    double fx = 0;
    double Kx = 0;
};

namespace colors {
inline const graphics::Color kGrid = graphics::Color::rgba(0, 0.65, 0, 1);
inline const graphics::Color kMinorGrid = graphics::Color::rgba(0, 0.65, 0, 0.5);
inline const graphics::Color kGainCurve = graphics::Color::rgba(0.9, 0.1, 0.1, 0.8);
inline const graphics::Color kPhaseCurve = graphics::Color::rgba(0.1, 0.1, 0.9, 0.8);
inline const graphics::Color kCutOff = graphics::Color::rgba(0, 0, 0, 1);
inline const graphics::Color kGainMarker = graphics::Color::rgba(0, 0, 0.8, 1);
inline const graphics::Color kPhaseMarker = graphics::Color::rgba(0.7, 0, 0.8, 1);
}  // namespace colors

// v snapped to the device's pixel grid, halves away from zero.
double roundToPixels(double v, double scale);

// "1", "10" or "100" and the unit of the decade's thousand, from "pHz" to "GHz"; a decade
// beyond the units has its digits alone.
std::string decadeName(int decade);

struct FrequencyAxis {
    int start = 0;
    int end = 0;
};

// The decades of the axis for the frequency at which the gain reaches the floor (finite, > 0).
FrequencyAxis frequencyAxis(const GraphVariant& variant, double floorFrequency);

// The floor of the gain axis: −60 dB per stage, −200 dB at most.
double floorGain(uint8_t n);

// One drawing pass over a view of the given size. Draws nothing without questions or stages,
// or when the view leaves no room for a plot.
void drawResponseGraph(graphics::Context& context, const graphics::Rect& rect, const GraphVariant& variant,
                       const GraphState& state, const GraphQuestions& questions);

}  // namespace graphs
