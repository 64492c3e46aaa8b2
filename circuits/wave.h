#pragma once

// A wave's frequency, period and wavelength in free space, in Hz, s and m.
namespace circuits::wave {

inline constexpr double kSpeedOfLight = 299792458;  // m/s, exact by the metre's definition

struct Wave {
    double frequency = 0, period = 0, wavelength = 0;
};

constexpr Wave fromFrequency(double f) { return {f, 1 / f, kSpeedOfLight / f}; }
constexpr Wave fromPeriod(double t) { return {1 / t, t, t * kSpeedOfLight}; }
constexpr Wave fromWavelength(double l) { return {kSpeedOfLight / l, l / kSpeedOfLight, l}; }

}  // namespace circuits::wave
