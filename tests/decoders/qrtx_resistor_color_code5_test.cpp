#include "decoders/qrtx_resistor_color_code5.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

using Case = decoders_test::BandCase;

// Picker rows: column 0 brown..white (digit - 1), columns 1 and 2 black..white (digit), column 3
// black..violet then gold (8) and silver (9), column 4 brown, red, green, blue, violet, gray.
using FiveBandTest = decoders_test::ScreenTest<QRTXResistorColorCode5, ::testing::TestWithParam<Case>>;

TEST_P(FiveBandTest, ShowsValueToleranceAndVerdicts) {
    decoders_test::expectBandCase(GetParam(), *screen->pickerColor5, *screen->labelResistorColors5_value,
                                  *screen->labelResistorColors5NonTypical, *screen->labelResistorColors5TypicalValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiveBandTest,
    ::testing::Values(
        Case{"StartBandsPickedInPlace", {0, 0, 0, 0, 0}, "100Ω ±1% (E96)", "", "Typical  100Ω ±1% (E96)"},
        Case{"YellowVioletGreenBrownBrown", {3, 7, 5, 1, 0}, "4.75kΩ ±1% (E96)", "", "Typical  4.75kΩ ±1% (E96)"},
        Case{"RedToleranceReadsBackwardsInE48",
             {3, 7, 5, 1, 1},
             "4.75kΩ ±2% (E48)",
             "Non typical ",
             "Reverse typical  2150MΩ"},
        Case{"BlueToleranceAlwaysTypical", {0, 0, 0, 0, 3}, "100Ω ±0.25%", "", "Typical  100Ω ±0.25%"},
        Case{"VioletToleranceAlwaysTypical", {3, 7, 6, 2, 4}, "47.6kΩ ±0.1%", "", "Typical  47.6kΩ ±0.1%"},
        Case{"GrayToleranceAlwaysTypical", {8, 9, 9, 7, 5}, "9990MΩ ±0.05%", "", "Typical  9990MΩ ±0.05%"},
        Case{"GreenToleranceInE192", {1, 2, 1, 0, 2}, "221Ω ±0.5% (E192)", "", "Typical  221Ω ±0.5% (E192)"},
        Case{"SilverMultiplierOneOhm", {0, 0, 0, 9, 0}, "1Ω ±1% (E96)", "", "Typical  1Ω ±1% (E96)"},
        Case{"GoldMultiplier", {3, 7, 5, 8, 0}, "47.5Ω ±1% (E96)", "", "Typical  47.5Ω ±1% (E96)"},
        Case{"LargestValueHasNoGigaPrefix", {8, 9, 9, 7, 0}, "9990MΩ ±1% (E96)", "Non typical ", ""},
        // Read backwards, brown violet black silver red starts red, silver, black: a silver band
        // is no digit, so the reading is no marking even though 2, -2, 0 adds up to the E48 key 180.
        Case{"ReverseWithSilverDigitIsNoMarking", {0, 7, 0, 9, 1}, "1.7Ω ±2% (E48)", "Non typical ", ""}),
    [](const auto& p) { return std::string(p.param.name); });

class FiveBandScreenTest : public decoders_test::ScreenTest<QRTXResistorColorCode5> {
protected:
    std::vector<std::string> bandPictures() const {
        return decoders_test::pictures({screen->imageResistorColors5_1line, screen->imageResistorColors5_2line,
                                        screen->imageResistorColors5_3line, screen->imageResistorColors5_4line,
                                        screen->imageResistorColors5_5line});
    }
};

TEST_F(FiveBandScreenTest, ComputesNothingAtLoad) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    EXPECT_EQ(screen->labelResistorColors5NonTypical->text(), "");
    EXPECT_EQ(screen->labelResistorColors5TypicalValue->text(), "");
    for (int64_t column = 0; column < 5; ++column) EXPECT_EQ(screen->pickerColor5->selectedRowInComponent(column), 0);
    EXPECT_EQ(screen->digits(), (_QRTXCode3{1, 0, 0}));
    EXPECT_EQ(screen->multiplier(), 0);
    EXPECT_EQ(screen->tolerance(), 1.0f);
}

TEST_F(FiveBandScreenTest, EachPickSetsItsBandPicture) {
    decoders_test::pickRows(*screen->pickerColor5, {3, 7, 5, 8, 1});
    EXPECT_EQ(bandPictures(),
              (std::vector<std::string>{"resistor_edge_yellow.png", "resistor_mid_violet.jpg", "resistor_mid_green.jpg",
                                        "resistor_mid_gold.jpg", "resistor_mid_red.jpg"}));
    screen->pickerColor5->userSelectRow(9, 3);
    screen->pickerColor5->userSelectRow(5, 4);
    EXPECT_EQ(decoders_test::picture(*screen->imageResistorColors5_4line), "resistor_mid_silver.jpg");
    EXPECT_EQ(decoders_test::picture(*screen->imageResistorColors5_5line), "resistor_mid_gray.jpg");
}

TEST_F(FiveBandScreenTest, NonTypicalReverseEmptiesAnOlderVerdict) {
    decoders_test::pickRows(*screen->pickerColor5, {3, 7, 5, 1, 1});
    ASSERT_EQ(screen->labelResistorColors5TypicalValue->text(), "Reverse typical  2150MΩ");
    screen->pickerColor5->userSelectRow(6, 2);  // blue: 476 is no E48 member, nor 216 read backwards
    EXPECT_EQ(screen->labelResistorColors5_value->text(), "4.76kΩ ±2% (E48)");
    EXPECT_EQ(screen->labelResistorColors5NonTypical->text(), "Non typical ");
    EXPECT_EQ(screen->labelResistorColors5TypicalValue->text(), "");
}

TEST_F(FiveBandScreenTest, ColumnsAndCells) {
    auto& picker = *screen->pickerColor5;
    EXPECT_EQ(screen->pickerColumns().numberOfComponentsInPickerView(picker), 5);
    const std::vector<int64_t> rows{9, 10, 10, 10, 6};
    for (int64_t column = 0; column < 5; ++column) {
        EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, column),
                  rows[static_cast<std::size_t>(column)]);
        EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, column), 57.6);
    }
    EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, 5), 0);
    EXPECT_EQ(screen->pickerColumns().viewForRow(picker, 0, 5, nullptr), nullptr);

    auto cell = screen->pickerColumns().viewForRow(picker, 2, 3, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->tag(), 1);
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    EXPECT_EQ(cell->backgroundColor().patternImageName, "button_red3.jpg");
    EXPECT_EQ(cell->frame(), (uikit::Rect{4, 4, 57.6 - 8, 44 - 8}));
    // A cell handed back is recoloured, not made again.
    auto again = screen->pickerColumns().viewForRow(picker, 8, 3, cell);
    EXPECT_EQ(again, cell);
    EXPECT_EQ(again->backgroundColor().patternImageName, "button_gold3.jpg");
    auto foreign = std::make_shared<uikit::View>();
    EXPECT_NE(screen->pickerColumns().viewForRow(picker, 0, 4, foreign), foreign);
    EXPECT_EQ(screen->pickerColumns().viewForRow(picker, 0, 4, foreign)->backgroundColor().patternImageName,
              "button_brown3.jpg");
}

// The picker keeps a swatch's own size and centres it in its row: 4 points of white on every
// side, so neighbouring swatches never touch, also once cells are handed back for reuse.
TEST_F(FiveBandScreenTest, ShownSwatchesKeepTheirInsetInTheirRows) {
    auto& picker = *screen->pickerColor5;
    // Columns 57.6 wide, rows 44 high, the selection band of the 216-high picker from y 86.
    const auto insetRow = [](double rowTop) { return uikit::Rect{4, rowTop + 4, 57.6 - 8, 44 - 8}; };
    for (int64_t column = 0; column < 5; ++column) {
        const auto selected = picker.viewForRow(0, column);
        const auto below = picker.viewForRow(1, column);
        ASSERT_NE(selected, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(selected->frame(), insetRow(86)) << "column " << column;
        EXPECT_EQ(below->frame(), insetRow(130)) << "column " << column;
    }
    for (int64_t row = 1; row < 10; ++row) picker.userSelectRow(row, 3);
    const auto silver = picker.viewForRow(9, 3);
    const auto gold = picker.viewForRow(8, 3);
    ASSERT_NE(silver, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(silver->backgroundColor().patternImageName, "button_silver3.jpg");
    EXPECT_EQ(silver->frame(), insetRow(86));
    EXPECT_EQ(gold->frame(), insetRow(42));
}

using FiveBandPadTest = decoders_test::PadScreenTest<QRTXResistorColorCode5>;

TEST_F(FiveBandPadTest, WiderColumnsAndPadPictures) {
    EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(*screen->pickerColor5, 0), 96);
    decoders_test::pickRows(*screen->pickerColor5, {3, 7, 5, 1, 1});
    EXPECT_EQ(decoders_test::picture(*screen->imageResistorColors5_1line), "iPad_resistor_edge_yellow.png");
    EXPECT_EQ(decoders_test::picture(*screen->imageResistorColors5_5line), "iPad_resistor_mid_red.jpg");
    EXPECT_EQ(screen->labelResistorColors5_value->text(), "4.75kΩ ±2% (E48)");
}

using FiveBandLifetimeTest = decoders_test::ScreenTest<QRTXResistorColorCode5>;

// The picker may outlive its screen in a view hierarchy held elsewhere; it must then not call
// back into the screen that is gone.
TEST_F(FiveBandLifetimeTest, PickerOutlivingTheScreenCallsNobody) {
    std::weak_ptr<QRTXResistorColorCode5> gone = screen;
    const std::shared_ptr<uikit::PickerView> picker = screen->pickerColor5;
    const std::shared_ptr<uikit::View> root = screen->view();
    screen.reset();
    ASSERT_TRUE(gone.expired());
    picker->userSelectRow(3, 0);
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfComponents(), 0);
}

TEST_F(FiveBandLifetimeTest, UnloadClearsTheOutlets) {
    const std::shared_ptr<uikit::PickerView> picker = screen->pickerColor5;
    screen->viewDidUnload();
    EXPECT_EQ(screen->unconnectedOutlets().size(), 9u);
    picker->userSelectRow(3, 0);  // no longer the screen's: nothing is stored
    EXPECT_EQ(screen->digits(), (_QRTXCode3{1, 0, 0}));
}

}  // namespace
