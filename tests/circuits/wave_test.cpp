#include "circuits/wave.h"

#include <gtest/gtest.h>

namespace {

namespace w = circuits::wave;

TEST(Wave, FiftyHertz) {
    const w::Wave wave = w::fromFrequency(50);
    EXPECT_DOUBLE_EQ(wave.period, 0.02);
    EXPECT_NEAR(wave.wavelength, 5.996e6, 0.5e3);  // 5.996 Mm
    EXPECT_NEAR(wave.wavelength / 16, 374.741e3, 0.5);
}

TEST(Wave, OneKilohertzIsOneMillisecondAndAbout300Kilometres) {
    const w::Wave wave = w::fromFrequency(1e3);
    EXPECT_DOUBLE_EQ(wave.period, 1e-3);
    EXPECT_NEAR(wave.wavelength, 299.792e3, 0.5);
}

TEST(Wave, EachOfTheThreeGivesTheOthers) {
    for (const double f : {0.001, 50.0, 2.4e9, 1e12}) {
        const w::Wave wave = w::fromFrequency(f);
        const w::Wave byPeriod = w::fromPeriod(wave.period);
        const w::Wave byLength = w::fromWavelength(wave.wavelength);
        EXPECT_NEAR(byPeriod.frequency, f, f * 1e-12);
        EXPECT_NEAR(byPeriod.wavelength, wave.wavelength, wave.wavelength * 1e-12);
        EXPECT_NEAR(byLength.frequency, f, f * 1e-12);
        EXPECT_NEAR(byLength.period, wave.period, wave.period * 1e-12);
        EXPECT_DOUBLE_EQ(wave.wavelength * f, w::kSpeedOfLight);
    }
}

}  // namespace
