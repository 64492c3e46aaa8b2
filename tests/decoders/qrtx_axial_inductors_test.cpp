#include "decoders/qrtx_axial_inductors.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

// Picker rows: column 0 brown..white (digit - 1), column 1 black..white, column 2 black..yellow,
// gold (5), silver (6), column 3 black 20 %, brown 1 %, red 2 %, orange 3 %, yellow 4 %, gold 5 %,
// silver 10 %.
struct InductorCase {
    const char* name;
    std::vector<int64_t> rows;
    std::string value;
    std::string nonTypical;
    std::string typical;
    std::vector<std::string> pictures;
};

using InductorTest = decoders_test::ScreenTest<QRTXAxialInductors, ::testing::TestWithParam<InductorCase>>;

TEST_P(InductorTest, ShowsInductanceToleranceVerdictAndBands) {
    const InductorCase& c = GetParam();
    decoders_test::pickRows(*screen->pickerColor4, c.rows);
    EXPECT_EQ(screen->labelAxialInductorsMain->text(), c.value);
    EXPECT_EQ(screen->labelAxialInductorsNonTypical->text(), c.nonTypical);
    EXPECT_EQ(screen->labelAxialInductorsTypical->text(), c.typical);
    EXPECT_EQ(decoders_test::pictures({screen->imageAxialInductors1, screen->imageAxialInductors2,
                                       screen->imageAxialInductors3, screen->imageAxialInductors4}),
              c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InductorTest,
    ::testing::Values(
        InductorCase{"YellowVioletBlackGold",
                     {3, 7, 0, 5},
                     "47µH ±5%",
                     "",
                     "Typical  47µH",
                     {"axial_el_yellow.png", "axial_l_violet.png", "axial_r_black.png", "axial_er_gold.png"}},
        InductorCase{"RedRedRedSilver",
                     {1, 2, 2, 6},
                     "2.2mH ±10%",
                     "",
                     "Typical  2.2mH",
                     {"axial_el_red.png", "axial_l_red.png", "axial_r_red.png", "axial_er_silver.png"}},
        InductorCase{"SilverMultiplierNanohenries",
                     {0, 0, 6, 5},
                     "100nH ±5%",
                     "",
                     "Typical  100nH",
                     {"axial_el_brown.png", "axial_l_black.png", "axial_r_silver.png", "axial_er_gold.png"}},
        InductorCase{"LargestValue",
                     {8, 9, 4, 5},
                     "990mH ±5%",
                     "Non typical ",
                     "",
                     {"axial_el_white.png", "axial_l_white.png", "axial_r_yellow.png", "axial_er_gold.png"}},
        InductorCase{"OneMicrohenryFallsInTheNanoBand",
                     {0, 0, 5, 5},
                     "1000nH ±5%",
                     "",
                     "Typical  1000nH",
                     {"axial_el_brown.png", "axial_l_black.png", "axial_r_gold.png", "axial_er_gold.png"}},
        InductorCase{"TenMicrohenries",
                     {0, 0, 0, 5},
                     "10µH ±5%",
                     "",
                     "Typical  10µH",
                     {"axial_el_brown.png", "axial_l_black.png", "axial_r_black.png", "axial_er_gold.png"}},
        InductorCase{"OneMillihenry",
                     {0, 0, 2, 5},
                     "1mH ±5%",
                     "",
                     "Typical  1mH",
                     {"axial_el_brown.png", "axial_l_black.png", "axial_r_red.png", "axial_er_gold.png"}},
        InductorCase{"BlackToleranceInE6",
                     {3, 7, 0, 0},
                     "47µH ±20%",
                     "",
                     "Typical  47µH",
                     {"axial_el_yellow.png", "axial_l_violet.png", "axial_r_black.png", "axial_er_black.png"}},
        InductorCase{"BlackToleranceNotInE6",
                     {0, 2, 0, 0},
                     "12µH ±20%",
                     "Non typical ",
                     "",
                     {"axial_el_brown.png", "axial_l_red.png", "axial_r_black.png", "axial_er_black.png"}},
        InductorCase{"BrownToleranceTestedInE24",
                     {0, 2, 0, 1},
                     "12µH ±1%",
                     "",
                     "Typical  12µH",
                     {"axial_el_brown.png", "axial_l_red.png", "axial_r_black.png", "axial_er_brown.png"}},
        InductorCase{"YellowToleranceTestedInE24",
                     {0, 3, 0, 4},
                     "13µH ±4%",
                     "",
                     "Typical  13µH",
                     {"axial_el_brown.png", "axial_l_orange.png", "axial_r_black.png", "axial_er_yellow.png"}},
        InductorCase{"SilverToleranceNotInE12",
                     {0, 1, 1, 6},
                     "110µH ±10%",
                     "Non typical ",
                     "",
                     {"axial_el_brown.png", "axial_l_brown.png", "axial_r_brown.png", "axial_er_silver.png"}}),
    [](const auto& p) { return std::string(p.param.name); });

using InductorScreenTest = decoders_test::ScreenTest<QRTXAxialInductors>;

TEST_F(InductorScreenTest, StartsOnGoldAndComputesNothing) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    auto& picker = *screen->pickerColor4;
    EXPECT_EQ(picker.selectedRowInComponent(3), 5);
    EXPECT_EQ(screen->tolerance(), 5.0f);
    EXPECT_EQ(screen->code(), (_QRTXCode3{1, 0, 0}));
    EXPECT_EQ(screen->labelAxialInductorsTypical->text(), "");
    const std::vector<int64_t> rows{9, 10, 7, 7};
    for (int64_t column = 0; column < 4; ++column) {
        EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, column),
                  rows[static_cast<std::size_t>(column)]);
    }
    // A pick that leaves the start bands in place.
    picker.userSelectRow(0, 0);
    EXPECT_EQ(screen->labelAxialInductorsMain->text(), "10µH ±5%");
    EXPECT_EQ(screen->labelAxialInductorsTypical->text(), "Typical  10µH");
}

using InductorPadTest = decoders_test::PadScreenTest<QRTXAxialInductors>;

TEST_F(InductorPadTest, PadPicturesAndColumns) {
    EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(*screen->pickerColor4, 0), 96);
    screen->pickerColor4->userSelectRow(6, 3);
    EXPECT_EQ(decoders_test::picture(*screen->imageAxialInductors4), "iPad_axial_er_silver.png");
    // A key outside a band's pictures shows none.
    screen->axialInductors_loadimage(7, 3);
    EXPECT_EQ(decoders_test::picture(*screen->imageAxialInductors3), "");
}

}  // namespace
