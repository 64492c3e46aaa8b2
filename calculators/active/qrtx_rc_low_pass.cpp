#include "calculators/active/qrtx_rc_low_pass.h"

#include "circuits/rc_filter.h"

namespace rc = circuits::rc_filter;

double QRTXRCLowPass::calcKfx(double frequency, uint8_t stages) { return rc::lowPassGain(frequency, R, C, stages); }
double QRTXRCLowPass::calcFxK(double gain, uint8_t stages) { return rc::lowPassFrequencyAtGain(gain, R, C, stages); }
double QRTXRCLowPass::calcFifx(double frequency, uint8_t stages) { return rc::lowPassPhase(frequency, R, C, stages); }
