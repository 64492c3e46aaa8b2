#pragma once

// What the low-pass and the high-pass filter screens and their scene share: the field table, and
// the reading and showing of the gain and the stage count.

#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "ui/scaled_field.h"

namespace rc_filter_screen {

extern const ui::ScaledFieldDescription kR, kC, kF, kFx;

// The tag of the gain field: an edit there computes fx from K.
constexpr int64_t kGainFieldTag = 4;
// The largest frequency the fx field takes; fx shows it when a gain has no finite frequency.
constexpr double kHighestFrequency = 1e9;

// The attenuation typed into the gain field as a gain: never above 0, at most 400 dB down.
double readGain(const Calculator& calculator, const std::string& text);
// Rounded to 0.1 dB, halves away from zero.
double roundGain(double gain);
// The attenuation shown for a gain; 0 dB shows as "0".
std::string gainText(double gain);
// The field's whole number, 1 to 10.
uint8_t readStages(const std::string& text);
std::string stagesText(uint8_t stages);

}  // namespace rc_filter_screen
