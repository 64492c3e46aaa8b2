#pragma once

// What the low-pass and the high-pass filter screens share: the field table, the reading and
// showing of the gain and the stage count, and the order of one recomputation. The two screens
// are parallel classes with the same members; these templates work on either.

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "platform/uikit/responder.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "ui/actions.h"
#include "ui/goal_selector.h"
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

template <class Screen>
ui::ScaledField fieldR(Screen& s) {
    return ui::ScaledField(kR, s.textEditR, s.segmentR, s.labelR, s.Rm);
}
template <class Screen>
ui::ScaledField fieldC(Screen& s) {
    return ui::ScaledField(kC, s.textEditC, s.segmentC, s.labelC, s.Cm);
}
template <class Screen>
ui::ScaledField fieldF(Screen& s) {
    return ui::ScaledField(kF, s.textEditF, s.segmentF, s.labelF, s.fm);
}
template <class Screen>
ui::ScaledField fieldFx(Screen& s) {
    return ui::ScaledField(kFx, s.textEditFx, s.segmentFx, s.labelFx, s.fxm);
}

template <class Screen>
void viewDidLoad(Screen& s) {
    s.calculator = std::make_unique<Calculator>();
    // A quarter turn clockwise: the selector stands with its first segment at the top.
    if (s.segmentGoal) s.segmentGoal->setRotation(s.segmentGoal->rotation() + std::numbers::pi / 2);
    s.connectGraphs();
    s.calc(nullptr);
}

template <class Screen>
void keyboardClose(Screen& s, uikit::Responder* sender) {
    ui::resignAll({s.textEditC, s.textEditF, s.textEditFx, s.textEditK, s.textEditN, s.textEditR});
    s.calc(sender);
}

template <class Screen>
void imageChange(Screen& s) {
    const int64_t index = s.segmentImageSelector ? s.segmentImageSelector->selectedSegmentIndex() : 0;
    if (s.imageScheme) s.imageScheme->setHidden(true);
    if (s.imageAFC) s.imageAFC->setHidden(true);
    if (s.imagePFC) s.imagePFC->setHidden(true);
    if (index == 1) {
        if (s.imageAFC) s.imageAFC->setHidden(false);
    } else if (index == 2) {
        if (s.imagePFC) s.imagePFC->setHidden(false);
    } else if (s.imageScheme) {
        s.imageScheme->setHidden(false);
    }
}

template <class Graph>
void handOver(const std::shared_ptr<Graph>& graph, uint8_t n, double gain, double frequency) {
    if (!graph) return;
    graph->setN(n);
    graph->setKx(gain);
    graph->setFx(frequency);
}

template <class Screen>
void calc(Screen& s, uikit::Responder* sender) {
    if (!s.calculator) return;
    const int64_t goal = ui::selectedGoal(s.segmentGoal);
    ui::applyGoalStyles(goal, {{s.textEditR, s.segmentR}, {s.textEditC, s.segmentC}, {s.textEditF, s.segmentF}});

    s.GetR();
    s.GetC();
    s.GetF();
    s.GetK();
    s.GetN();
    s.GetFx();

    switch (goal) {
        case 0: s.R = s.calcRC(s.C, s.f); break;
        case 1: s.C = s.calcCR(s.R, s.f); break;
        case 2: s.f = s.calcFR(s.R, s.C); break;
        default: break;
    }

    if (ui::senderTag(sender) == kGainFieldTag) {
        s.fx = s.calcFxK(s.K, s.N);
        // 0 dB on a high-pass is reached only at an infinite frequency: fx stops at its limit.
        if (!std::isfinite(s.fx)) s.fx = kHighestFrequency;
    } else {
        s.K = s.calcKfx(s.fx, s.N);
    }
    s.K = roundGain(s.K);

    handOver(s.imageAFC, s.N, s.K, s.fx);
    handOver(s.imagePFC, s.N, s.K, s.fx);

    s.SetR();
    s.SetC();
    s.SetF();
    s.SetFx();
    s.SetN();
    s.SetK();

    if (s.imageAFC) s.imageAFC->setNeedsDisplay();
    if (s.imagePFC) s.imagePFC->setNeedsDisplay();
}

}  // namespace rc_filter_screen
