#include "calculators/active/qrtx_rc_high_pass.h"

#include "circuits/rc_filter.h"

namespace rc = circuits::rc_filter;

double QRTXRCHighPass::calcKfx(double frequency, uint8_t stages) { return rc::highPassGain(frequency, R, C, stages); }
double QRTXRCHighPass::calcFxK(double gain, uint8_t stages) { return rc::highPassFrequencyAtGain(gain, R, C, stages); }
double QRTXRCHighPass::calcFifx(double frequency, uint8_t stages) { return rc::highPassPhase(frequency, R, C, stages); }
