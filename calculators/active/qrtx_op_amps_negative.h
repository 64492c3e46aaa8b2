#pragma once

#include <cstdint>

#include "calculators/active/op_amp_stage_screen.h"

// Inverting op-amp stage: gain = R2 / R1, Vout = −Vin × gain, with signed voltages.
class QRTXOpAmpsNegative : public OpAmpStageScreen {
public:
    QRTXOpAmpsNegative() : OpAmpStageScreen(active::op_amp::Stage::Inverting) {}

    void interfaceOpAmpsNeg(int64_t tag) { computeStage(tag); }
};
