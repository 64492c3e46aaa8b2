#pragma once

#include <cstdint>

// What the response graphs ask the filter screen that shows them, always for its current R and
// C: the gain in dB at a frequency, the frequency at which a gain is reached, and the phase in
// degrees at a frequency, each for the given number of stages.

class AFCFirstOrderDelegate {
public:
    virtual ~AFCFirstOrderDelegate() = default;
    virtual double calcKfx(double fx, uint8_t N) = 0;
    virtual double calcFxK(double K, uint8_t N) = 0;
};

class PFCFirstOrderDelegate {
public:
    virtual ~PFCFirstOrderDelegate() = default;
    virtual double calcKfx(double fx, uint8_t N) = 0;
    virtual double calcFxK(double K, uint8_t N) = 0;
    virtual double calcFifx(double fx, uint8_t N) = 0;
};

class AFCFirstOrderUpDelegate {
public:
    virtual ~AFCFirstOrderUpDelegate() = default;
    virtual double calcKfx(double fx, uint8_t N) = 0;
    virtual double calcFxK(double K, uint8_t N) = 0;
};

class PFCFirstOrderUpDelegate {
public:
    virtual ~PFCFirstOrderUpDelegate() = default;
    virtual double calcKfx(double fx, uint8_t N) = 0;
    virtual double calcFxK(double K, uint8_t N) = 0;
    virtual double calcFifx(double fx, uint8_t N) = 0;
};
