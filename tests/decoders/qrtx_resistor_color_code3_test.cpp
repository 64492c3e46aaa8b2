#include "decoders/qrtx_resistor_color_code3.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

using Case = decoders_test::BandCase;

// Picker rows: columns 0 and 1 black..white (the digit), column 2 black..violet, gold (8), silver (9).
using ThreeBandTest = decoders_test::ScreenTest<QRTXResistorColorCode3, ::testing::TestWithParam<Case>>;

TEST_P(ThreeBandTest, ShowsValueAndVerdicts) {
    decoders_test::expectBandCase(GetParam(), *screen->pickerColor3, *screen->labelResistorColors3_value,
                                  *screen->labelResistorColors3NonTypical, *screen->labelResistor3TypicalValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeBandTest,
    ::testing::Values(Case{"YellowVioletRed", {4, 7, 2}, "4.7kΩ ±20%", "", "Typical for E6 4.7kΩ ±20%"},
                      Case{"BrownRedRedReadsBackwardsInE6",
                           {1, 2, 2},
                           "1.2kΩ ±20%",
                           "Non typical for E6",
                           "Reverse typical for E6 220Ω"},
                      // Read backwards, red black black starts with its black multiplier band: that is no
                      // marking, although the digits 0 and 0 make the key of a zero-ohm part.
                      Case{"ReverseStartingBlackIsNoMarking", {2, 0, 0}, "20Ω ±20%", "Non typical for E6", ""},
                      Case{"BlackMultiplier", {3, 3, 0}, "33Ω ±20%", "", "Typical for E6 33Ω ±20%"},
                      Case{"BlackFirstBandOffered", {0, 4, 2}, "400Ω ±20%", "Non typical for E6", ""},
                      Case{"GoldMultiplier", {4, 7, 8}, "4.7Ω ±20%", "", "Typical for E6 4.7Ω ±20%"},
                      Case{"SilverMultiplierHasNoSubUnit", {4, 7, 9}, "0.47Ω ±20%", "", "Typical for E6 0.47Ω ±20%"},
                      Case{"LargestValue", {9, 9, 7}, "990MΩ ±20%", "Non typical for E6", ""},
                      Case{"StartBandsAreAZeroOhmPart", {0, 0, 0}, "0Ω ±20%", "", "Typical for E6 0Ω ±20%"},
                      Case{"ReverseWithGoldFirstIsNoMember", {1, 2, 8}, "1.2Ω ±20%", "Non typical for E6", ""}),
    [](const auto& p) { return std::string(p.param.name); });

using ThreeBandScreenTest = decoders_test::ScreenTest<QRTXResistorColorCode3>;

TEST_F(ThreeBandScreenTest, ComputesNothingAtLoad) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    EXPECT_EQ(screen->labelResistorColors3NonTypical->text(), "");
    EXPECT_EQ(screen->labelResistor3TypicalValue->text(), "");
    EXPECT_EQ(screen->code(), (_QRTXCode3{0, 0, 0}));
    for (int64_t column = 0; column < 3; ++column) EXPECT_EQ(screen->pickerColor3->selectedRowInComponent(column), 0);
}

TEST_F(ThreeBandScreenTest, MiddlePicturesForEveryBand) {
    decoders_test::pickRows(*screen->pickerColor3, {1, 2, 9});
    EXPECT_EQ(decoders_test::pictures({screen->imageLines1, screen->imageLines2, screen->imageLines3}),
              (std::vector<std::string>{"resistor_mid_brown.jpg", "resistor_mid_red.jpg", "resistor_mid_silver.jpg"}));
    EXPECT_EQ(screen->code(), (_QRTXCode3{1, 2, -2}));
}

TEST_F(ThreeBandScreenTest, ColumnsAreEqualOnPhoneAndPad) {
    auto& picker = *screen->pickerColor3;
    EXPECT_EQ(screen->pickerColumns().numberOfComponentsInPickerView(picker), 3);
    for (int64_t column = 0; column < 3; ++column)
        EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, column), 10);
    EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, 3), 0);
    EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, 0), 96);
    decoders_test::PadIdiom pad;
    EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, 2), 96);
    screen->pickerColor3->userSelectRow(3, 0);
    EXPECT_EQ(decoders_test::picture(*screen->imageLines1), "iPad_resistor_mid_orange.jpg");
}

}  // namespace
