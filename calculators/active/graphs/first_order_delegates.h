#pragma once

#include <cstdint>

// What the response graphs ask the filter screen that shows them, always for its current R and
// C: the gain in dB at a frequency, the frequency at which a gain is reached, and the phase in
// degrees at a frequency, each for the given number of stages.

// The gain questions every response graph asks.
class FirstOrderGainQuestions {
public:
    virtual ~FirstOrderGainQuestions() = default;
    virtual double calcKfx(double fx, uint8_t N) = 0;
    virtual double calcFxK(double K, uint8_t N) = 0;
};

// The phase graphs ask the phase as well.
class FirstOrderPhaseQuestions : public FirstOrderGainQuestions {
public:
    virtual double calcFifx(double fx, uint8_t N) = 0;
};

// One delegate type per graph, so that each filter screen answers the graphs it shows.
class AFCFirstOrderDelegate : public FirstOrderGainQuestions {};
class PFCFirstOrderDelegate : public FirstOrderPhaseQuestions {};
class AFCFirstOrderUpDelegate : public FirstOrderGainQuestions {};
class PFCFirstOrderUpDelegate : public FirstOrderPhaseQuestions {};
