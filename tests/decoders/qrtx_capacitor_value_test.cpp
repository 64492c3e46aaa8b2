#include "decoders/qrtx_capacitor_value.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

// Picker rows: column 0 "1".."9" (digit - 1), column 1 "0".."9", column 2 "0".."9" (rows 8 and 9
// are x0.1 and x0.01), column 3 B C D E F G H J K M N P Z.
struct CapacitorCase {
    const char* name;
    std::vector<int64_t> rows;
    std::string mid;
    bool upHidden;
    std::string up;
    std::string down;
};

using CapacitorTest = decoders_test::ScreenTest<QRTXCapacitorValue, ::testing::TestWithParam<CapacitorCase>>;

TEST_P(CapacitorTest, ShowsThreeUnits) {
    const CapacitorCase& c = GetParam();
    decoders_test::pickRows(*screen->picker1, c.rows);
    EXPECT_EQ(screen->labelMid->text(), c.mid);
    EXPECT_EQ(screen->labelUp->isHidden(), c.upHidden);
    if (!c.upHidden) {
        EXPECT_EQ(screen->labelUp->text(), c.up);
    }
    EXPECT_EQ(screen->labelDown->text(), c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorTest,
    ::testing::Values(
        CapacitorCase{"StartCode", {}, "10 pF ±0.1pF", true, "", "0.01 nF ±0.1pF"},
        CapacitorCase{"FortySevenNanofarads", {3, 7, 3, 8}, "47 nF ±10%", false, "47000 pF ±10%", "0.047 µF ±10%"},
        CapacitorCase{
            "ThousandPicofaradsIsOneNano", {0, 0, 2, 0}, "1 nF ±0.1pF", false, "1000 pF ±0.1pF", "0.001 µF ±0.1pF"},
        CapacitorCase{"HundredMicrofarads", {0, 0, 7, 9}, "100 µF ±20%", false, "100000 nF ±20%", "0.1 mF ±20%"},
        CapacitorCase{"LargestCode", {8, 9, 7, 7}, "990 µF ±5%", false, "990000 nF ±5%", "0.99 mF ±5%"},
        CapacitorCase{"TimesATenth", {1, 2, 8, 4}, "2.2 pF ±1%", true, "", "0.0022 nF ±1%"},
        CapacitorCase{"TimesAHundredth", {1, 2, 9, 1}, "0.22 pF ±0.25pF", true, "", "0.00022 nF ±0.25pF"},
        CapacitorCase{"SmallestCode", {0, 0, 9, 2}, "0.1 pF ±0.5pF", true, "", "0.0001 nF ±0.5pF"},
        CapacitorCase{"LetterZ", {3, 7, 3, 12}, "47 nF +80% -20%", false, "47000 pF +80% -20%", "0.047 µF +80% -20%"},
        CapacitorCase{"LetterP", {0, 0, 4, 11}, "100 nF +100% -0%", false, "100000 pF +100% -0%", "0.1 µF +100% -0%"},
        CapacitorCase{"LetterE", {2, 3, 1, 3}, "330 pF ±0.5%", true, "", "0.33 nF ±0.5%"},
        CapacitorCase{"LetterN", {5, 8, 5, 10}, "6.8 µF ±30%", false, "6800 nF ±30%", "0.0068 mF ±30%"}),
    [](const auto& p) { return std::string(p.param.name); });

using CapacitorScreenTest = decoders_test::ScreenTest<QRTXCapacitorValue>;

TEST_F(CapacitorScreenTest, ColumnsAndTitles) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    auto& picker = *screen->picker1;
    EXPECT_EQ(screen->pickerColumns().numberOfComponentsInPickerView(picker), 4);
    const std::vector<int64_t> rows{9, 10, 10, 13};
    for (int64_t column = 0; column < 4; ++column) {
        EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, column),
                  rows[static_cast<std::size_t>(column)]);
        EXPECT_DOUBLE_EQ(screen->pickerColumns().widthForComponent(picker, column), 72);
        EXPECT_EQ(picker.selectedRowInComponent(column), 0);
    }
    EXPECT_EQ(screen->pickerColumns().numberOfRowsInComponent(picker, 4), 0);
    EXPECT_EQ(screen->pickerColumns().titleForRow(picker, 0, 0), "1");
    EXPECT_EQ(screen->pickerColumns().titleForRow(picker, 9, 2), "9");
    EXPECT_EQ(screen->pickerColumns().titleForRow(picker, 12, 3), "Z");
    EXPECT_EQ(screen->pickerColumns().titleForRow(picker, 13, 3), "");
    EXPECT_EQ(screen->pickerColumns().titleForRow(picker, 0, 4), "");
}

}  // namespace
