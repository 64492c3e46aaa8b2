#include "decoders/qrtx_resistor_color_code4.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

using Case = decoders_test::BandCase;

// Picker rows: columns 0 and 1 black..white, column 2 black..violet, gold (8), silver (9),
// column 3 gold (0) and silver (1).
using FourBandTest = decoders_test::ScreenTest<QRTXResistorColorCode4, ::testing::TestWithParam<Case>>;

TEST_P(FourBandTest, ShowsValueToleranceAndVerdicts) {
    decoders_test::expectBandCase(GetParam(), *screen->pickerColor4, *screen->labelResistorColors4_value,
                                  *screen->labelResistorColors4NonTypical, *screen->labelResistorColors4TypicalValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourBandTest,
    ::testing::Values(Case{"YellowVioletRedGold", {4, 7, 2, 0}, "4.7kΩ ±5% (E24)", "", "Typical  4.7kΩ ±5% (E24)"},
                      Case{"YellowVioletRedSilver", {4, 7, 2, 1}, "4.7kΩ ±10% (E12)", "", "Typical  4.7kΩ ±10% (E12)"},
                      Case{"GreenBrownRedSilverNotInE12", {5, 1, 2, 1}, "5.1kΩ ±10% (E12)", "Non typical ", ""},
                      Case{"GreenBrownRedGoldInE24", {5, 1, 2, 0}, "5.1kΩ ±5% (E24)", "", "Typical  5.1kΩ ±5% (E24)"},
                      Case{"StartBands", {0, 0, 0, 0}, "0Ω ±5% (E24)", "", "Typical  0Ω ±5% (E24)"},
                      Case{"LargestValue", {9, 9, 7, 0}, "990MΩ ±5% (E24)", "Non typical ", ""},
                      Case{"SilverMultiplier", {6, 8, 9, 1}, "0.68Ω ±10% (E12)", "", "Typical  0.68Ω ±10% (E12)"}),
    [](const auto& p) { return std::string(p.param.name); });

using FourBandScreenTest = decoders_test::ScreenTest<QRTXResistorColorCode4>;

TEST_F(FourBandScreenTest, LoadsColumnsAndPictures) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    EXPECT_EQ(screen->labelResistorColors4NonTypical->text(), "");
    EXPECT_EQ(screen->labelResistorColors4TypicalValue->text(), "");
    EXPECT_EQ(screen->tolerance(), 5.0f);

    auto& picker = *screen->pickerColor4;
    const std::vector<int64_t> rows{10, 10, 10, 2};
    for (int64_t column = 0; column < 4; ++column) {
        EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, column),
                  rows[static_cast<std::size_t>(column)]);
        EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, column), 72);
    }
    EXPECT_EQ(screen->pickerColumns().viewForRow(picker, 1, 3, nullptr)->backgroundColor().patternImageName,
              "button_silver3.jpg");

    decoders_test::pickRows(picker, {5, 1, 8, 1});
    EXPECT_EQ(decoders_test::pictures({screen->imageResistorColors4_1line, screen->imageResistorColors4_2line,
                                       screen->imageResistorColors4_3line, screen->imageResistorColors4_4line}),
              (std::vector<std::string>{"resistor_mid_green.jpg", "resistor_mid_brown.jpg", "resistor_mid_gold.jpg",
                                        "resistor_mid_silver.jpg"}));
    EXPECT_EQ(screen->tolerance(), 10.0f);
    EXPECT_EQ(screen->labelResistorColors4_value->text(), "5.1Ω ±10% (E12)");

    decoders_test::PadIdiom pad;
    EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, 0), 96);
    picker.userSelectRow(0, 3);
    EXPECT_EQ(decoders_test::picture(*screen->imageResistorColors4_4line), "iPad_resistor_mid_gold.jpg");
}

}  // namespace
