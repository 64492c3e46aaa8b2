#pragma once

#include <cstdint>

#include "calculators/active/op_amp_stage_screen.h"

// Non-inverting op-amp stage: gain = (R1 + R2) / R1, Vout = Vin × gain.
class QRTXOpAmpsPositive : public OpAmpStageScreen {
public:
    QRTXOpAmpsPositive() : OpAmpStageScreen(active::op_amp::Stage::NonInverting) {}

    void interfaceOpAmpsPos(int64_t tag) { computeStage(tag); }
};
