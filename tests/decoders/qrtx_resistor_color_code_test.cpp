#include "decoders/qrtx_resistor_color_code.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

struct ValueCase {
    const char* name;
    std::string text;
    int64_t unit;   // segment of the unit control before the edit
    int64_t bands;  // 3, 4 or 5
    std::string shownText;
    int64_t shownUnit;
    std::string suffix;
    // Pictures of lines 0 to 4; "-" for a hidden view.
    std::vector<std::string> pictures;
};

std::vector<std::string> shownPictures(const QRTXResistorColorCode& screen) {
    const std::vector<std::shared_ptr<uikit::ImageView>> views{screen.imageByValueLine0, screen.imageByValueLine1,
                                                               screen.imageByValueLine2, screen.imageByValueLine3,
                                                               screen.imageByValueLine4};
    std::vector<std::string> names;
    for (const auto& view : views) names.push_back(view->isHidden() ? "-" : decoders_test::picture(*view));
    return names;
}

using ValueToBandsTest = decoders_test::ScreenTest<QRTXResistorColorCode, ::testing::TestWithParam<ValueCase>>;

TEST_P(ValueToBandsTest, RoundsWritesBackAndDrawsBands) {
    const ValueCase& c = GetParam();
    // Typed on the decimal pad, and pasted whole (a text with keys the pad lacks, too).
    for (const auto entry : {decoders_test::Entry::Typed, decoders_test::Entry::Pasted}) {
        SCOPED_TRACE(decoders_test::nameOf(entry));
        screen->segmentByValueLinesOut->tapSegment(static_cast<std::size_t>(c.bands - 3));
        screen->segmentByValueMain->setSelectedSegmentIndex(c.unit);
        decoders_test::enterText(*screen->textFieldByValueMainInput, c.text, entry);

        EXPECT_EQ(screen->linesSelected(), c.bands);
        EXPECT_EQ(screen->textFieldByValueMainInput->text(), c.shownText);
        EXPECT_EQ(screen->segmentByValueMain->selectedSegmentIndex(), c.shownUnit);
        EXPECT_EQ(screen->labelByValueSuffix->text(), c.suffix);
        EXPECT_EQ(shownPictures(*screen), c.pictures);
    }
}

const std::string kGold = "resistor_mid_gold.jpg";
const std::string kSilver = "resistor_mid_silver.jpg";
const std::string kBlack = "resistor_mid_black.jpg";
// The phone's picture of a band in the body and of the first band at the resistor's edge.
std::string mid(const std::string& colour) { return "resistor_mid_" + colour + ".jpg"; }
std::string edge(const std::string& colour) { return "resistor_edge_" + colour + ".png"; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueToBandsTest,
    ::testing::Values(
        ValueCase{"EmptyFieldFourBands", "", 0, 4, "0", 0, "Ω", {"-", kBlack, kBlack, kBlack, kGold}},
        ValueCase{"FourPointSevenFiveOhmsFourBands",
                  "4.75",
                  0,
                  4,
                  "4.8",
                  0,
                  "Ω",
                  {"-", mid("yellow"), mid("gray"), kGold, kGold}},
        ValueCase{"FifteenHundredOhmsFourBands",
                  "1500",
                  0,
                  4,
                  "1.5",
                  1,
                  "kΩ",
                  {"-", mid("brown"), mid("green"), mid("red"), kGold}},
        ValueCase{"FourPointSevenFiveOhmsFiveBands",
                  "4.75",
                  0,
                  5,
                  "4.75",
                  0,
                  "Ω",
                  {edge("yellow"), mid("violet"), mid("green"), kSilver, kBlack}},
        ValueCase{"FifteenHundredOhmsFiveBands",
                  "1500",
                  0,
                  5,
                  "1.5",
                  1,
                  "kΩ",
                  {edge("brown"), mid("green"), kBlack, mid("brown"), kBlack}},
        ValueCase{"OneOhmFiveBands", "1", 0, 5, "1", 0, "Ω", {edge("brown"), kBlack, kBlack, kSilver, kBlack}},
        ValueCase{"SubOhmFiveBandsHasNoEdgePicture",
                  "0.47",
                  0,
                  5,
                  "0.47",
                  0,
                  "Ω",
                  {"", mid("yellow"), mid("violet"), kSilver, kBlack}},
        ValueCase{"SubOhmThreeBands", "0.47", 0, 3, "0.47", 0, "Ω", {"-", mid("yellow"), mid("violet"), kSilver, "-"}},
        ValueCase{"BelowATenthIsZero", "0.05", 0, 3, "0", 0, "Ω", {"-", kBlack, kBlack, kBlack, "-"}},
        ValueCase{"BelowATenthIsZeroFourBands", "0.05", 0, 4, "0", 0, "Ω", {"-", kBlack, kBlack, kBlack, kGold}},
        ValueCase{"MinusSignIsSkipped", "-4.7", 0, 4, "4.7", 0, "Ω", {"-", mid("yellow"), mid("violet"), kGold, kGold}},
        ValueCase{"OnlyTheLastSeparatorCounts",
                  "1.2.3",
                  0,
                  5,
                  "12.3",
                  0,
                  "Ω",
                  {edge("brown"), mid("red"), mid("orange"), kGold, kBlack}},
        ValueCase{"CommaSeparator", "2,2", 0, 4, "2.2", 0, "Ω", {"-", mid("red"), mid("red"), kGold, kGold}},
        ValueCase{"LettersTakeNoWeight", "1k5", 0, 4, "15", 0, "Ω", {"-", mid("brown"), mid("green"), kBlack, kGold}},
        ValueCase{"MegohmUnitScalesTheText",
                  "1.5",
                  2,
                  4,
                  "1.5",
                  2,
                  "MΩ",
                  {"-", mid("brown"), mid("green"), mid("green"), kGold}},
        ValueCase{"KiloohmsBelowOneMoveDown",
                  "0.47",
                  1,
                  4,
                  "470",
                  0,
                  "Ω",
                  {"-", mid("yellow"), mid("violet"), mid("brown"), kGold}},
        // A multiplier past white has no band colour: that view shows no picture.
        ValueCase{"MultiplierPastWhiteShowsNoPicture",
                  "470000",
                  2,
                  4,
                  "470000",
                  2,
                  "MΩ",
                  {"-", mid("yellow"), mid("violet"), "", kGold}},
        // Hundreds of digits: each one's weight overflows to infinity; a zero digit must not turn
        // the number into NaN (and so 0), the number stays at its largest.
        ValueCase{"OverlongNumberSaturates",
                  "0" + std::string(400, '9'),
                  0,
                  4,
                  "9.2e+12",
                  2,
                  "MΩ",
                  {"-", mid("white"), mid("red"), "", kGold}}),
    [](const auto& p) { return std::string(p.param.name); });

using ValueToBandsScreenTest = decoders_test::ScreenTest<QRTXResistorColorCode>;

TEST_F(ValueToBandsScreenTest, LoadsWithFourBandsAndComputesNothing) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    EXPECT_EQ(screen->linesSelected(), 4);
    EXPECT_EQ(screen->segmentByValueLinesOut->selectedSegmentIndex(), 1);
    EXPECT_EQ(screen->textFieldByValueMainInput->text(), "4.7");
    EXPECT_TRUE(screen->imageByValueLine0->isHidden());
}

TEST_F(ValueToBandsScreenTest, UnitChangeRescalesTheTypedNumber) {
    // Typed, the edit still open.
    auto& field = *screen->textFieldByValueMainInput;
    field.setText("");
    ASSERT_TRUE(field.becomeFirstResponder());
    field.typeText("1.5");
    screen->segmentByValueMain->tapSegment(2);
    EXPECT_EQ(screen->labelByValueSuffix->text(), "MΩ");
    EXPECT_EQ(screen->textFieldByValueMainInput->text(), "1.5");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine3), mid("green"));
}

TEST_F(ValueToBandsScreenTest, FiveToThreeBandsHidesEndsAndRoundsToTwoDigits) {
    screen->segmentByValueLinesOut->tapSegment(2);
    decoders_test::enterText(*screen->textFieldByValueMainInput, "4.75");
    ASSERT_FALSE(screen->imageByValueLine0->isHidden());
    screen->segmentByValueLinesOut->tapSegment(0);
    EXPECT_EQ(screen->linesSelected(), 3);
    EXPECT_EQ(screen->textFieldByValueMainInput->text(), "4.8");
    EXPECT_TRUE(screen->imageByValueLine0->isHidden());
    EXPECT_TRUE(screen->imageByValueLine4->isHidden());
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine2), mid("gray"));
}

TEST_F(ValueToBandsScreenTest, CharacterClassesAndPictureTables) {
    EXPECT_EQ(screen->charCheck("7"), 7);
    EXPECT_EQ(screen->charCheck(","), 10);
    EXPECT_EQ(screen->charCheck("."), 10);
    EXPECT_EQ(screen->charCheck("-"), -1);
    EXPECT_EQ(screen->charCheck("12"), -1);
    EXPECT_EQ(screen->charCheck("µ"), -1);
    EXPECT_EQ(screen->image_by_code(-2), kSilver);
    EXPECT_EQ(screen->image_by_code(10), std::nullopt);
    EXPECT_EQ(screen->image_by_code0(0), std::nullopt);
    EXPECT_EQ(screen->image_by_code0(9), edge("white"));
}

using ValueToBandsPadTest = decoders_test::PadScreenTest<QRTXResistorColorCode>;

TEST_F(ValueToBandsPadTest, PadPictures) {
    screen->segmentByValueLinesOut->tapSegment(2);
    screen->segmentByValueMain->setSelectedSegmentIndex(0);
    decoders_test::enterText(*screen->textFieldByValueMainInput, "4.75");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine2), "iPad_resistor_mid_green.jpg");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine0), "iPad_resistor_edge_yellow.png");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine4), "iPad_resistor_mid_black.jpg");
    // A first digit of 0 has no edge picture on a pad either.
    decoders_test::enterText(*screen->textFieldByValueMainInput, "0.47");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine0), "");
    EXPECT_EQ(decoders_test::picture(*screen->imageByValueLine1), "iPad_resistor_mid_yellow.jpg");
}

}  // namespace
