#pragma once

#include <cstdint>

#include "calculators/active/graphs/first_order_delegates.h"
#include "calculators/active/graphs/qrtx_afc_firstorder_up.h"
#include "calculators/active/graphs/qrtx_pfc_firstorder_up.h"
#include "calculators/active/rc_filter_screen.h"

// A cascade of 1 to 10 RC high-pass sections (series C, shunt R), with its gain and phase graphs.
class QRTXRCHighPass : public RCFilterScreen<QRTXAFC_firstorder_up, QRTXPFC_firstorder_up, AFCFirstOrderUpDelegate,
                                             PFCFirstOrderUpDelegate> {
public:
    double calcKfx(double fx, uint8_t N) override;
    double calcFxK(double K, uint8_t N) override;
    double calcFifx(double fx, uint8_t N) override;
};
