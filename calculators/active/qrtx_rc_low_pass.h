#pragma once

#include <cstdint>

#include "calculators/active/graphs/first_order_delegates.h"
#include "calculators/active/graphs/qrtx_afc_firstorder.h"
#include "calculators/active/graphs/qrtx_pfc_firstorder_low.h"
#include "calculators/active/rc_filter_screen.h"

// A cascade of 1 to 10 RC low-pass sections (series R, shunt C), with its gain and phase graphs.
class QRTXRCLowPass
    : public RCFilterScreen<QRTXAFC_firstorder, QRTXPFC_firstorder_low, AFCFirstOrderDelegate, PFCFirstOrderDelegate> {
public:
    double calcKfx(double fx, uint8_t N) override;
    double calcFxK(double K, uint8_t N) override;
    double calcFifx(double fx, uint8_t N) override;
};
