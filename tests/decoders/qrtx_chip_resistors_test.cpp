#include "decoders/qrtx_chip_resistors.h"

#include <gtest/gtest.h>

#include "tests/decoders/decoder_test_support.h"

namespace {

struct ChipCase {
    const char* name;
    std::string code;
    std::string result;
    std::string big;
};

class ChipResistorTest : public decoders_test::ScreenTest<QRTXChipResistors, ::testing::TestWithParam<ChipCase>> {
protected:
    void enter(const std::string& code, decoders_test::Entry entry) {
        decoders_test::enterText(*screen->textFieldCode, code, entry);
    }
};

// Typed on the field's keyboard, and pasted whole (a code with keys the keyboard lacks, too).
TEST_P(ChipResistorTest, DecodesOrRejects) {
    const ChipCase& c = GetParam();
    for (const auto entry : {decoders_test::Entry::Typed, decoders_test::Entry::Pasted}) {
        SCOPED_TRACE(decoders_test::nameOf(entry));
        enter(c.code, entry);
        EXPECT_EQ(screen->labelChipResistorResult->text(), c.result);
        EXPECT_EQ(screen->labelChipResistorBig->text(), c.big);
    }
}

// A wrong code clears what the last good one showed.
TEST_P(ChipResistorTest, ReplacesTheLastResult) {
    const ChipCase& c = GetParam();
    for (const auto entry : {decoders_test::Entry::Typed, decoders_test::Entry::Pasted}) {
        SCOPED_TRACE(decoders_test::nameOf(entry));
        enter("R47", entry);
        enter(c.code, entry);
        EXPECT_EQ(screen->labelChipResistorResult->text(), c.result);
        EXPECT_EQ(screen->labelChipResistorBig->text(), c.big);
    }
}

const std::string kWrong = "WRONG CODE!";

INSTANTIATE_TEST_SUITE_P(
    Cases, ChipResistorTest,
    ::testing::Values(
        ChipCase{"ThreeDigits", "103", "10kΩ", "103"}, ChipCase{"ThreeZeros", "000", "0Ω", "000"},
        ChipCase{"LargestThreeDigitsStopAtMega", "999", "99000MΩ", "999"}, ChipCase{"RFirst", "R47", "0.47Ω", "R47"},
        ChipCase{"RInTheMiddle", "4R7", "4.7Ω", "4R7"}, ChipCase{"RLast", "47R", "47Ω", "47R"},
        ChipCase{"RLastIsTheDecimalPoint", "01R", "1Ω", "01R"}, ChipCase{"Eia96A", "01A", "100Ω ±1% EIA-96", "01A"},
        ChipCase{"Eia96C", "01C", "10kΩ ±1% EIA-96", "01C"}, ChipCase{"Eia96Y", "68Y", "4.99Ω ±1% EIA-96", "68Y"},
        ChipCase{"Eia96CodeZeroIsWrong", "00A", kWrong, ""}, ChipCase{"Eia96CodeAbove96IsWrong", "97A", kWrong, ""},
        ChipCase{"TwoPercentSeries", "A01", "100Ω ±2% EIA-96", "A01"},
        ChipCase{"FivePercentSeries", "B25", "1kΩ ±5% EIA-96", "B25"},
        ChipCase{"TenPercentSeries", "Y49", "0.1Ω ±10% EIA-96", "Y49"},
        ChipCase{"LetterFirstCodeZeroIsWrong", "A00", kWrong, ""},
        ChipCase{"LetterFirstCodeAbove60IsWrong", "A61", kWrong, ""},
        ChipCase{"FourDigits", "1002", "10kΩ ±1%", "1002"}, ChipCase{"NoRInFourCharacters", "4R70", kWrong, ""},
        ChipCase{"TwoCharacters", "12", kWrong, ""}, ChipCase{"UnknownLetter", "47K", kWrong, ""},
        ChipCase{"TwoRs", "1RR", kWrong, ""}, ChipCase{"RFirstLetterLast", "R4A", kWrong, ""},
        ChipCase{"LetterInTheMiddle", "1A1", kWrong, ""}, ChipCase{"LetterH", "10H", kWrong, ""},
        ChipCase{"Empty", "", kWrong, ""}, ChipCase{"FiveCharacters", "10000", kWrong, ""},
        ChipCase{"NonAsciiCountsAsOneCharacter", "µ12", kWrong, ""}, ChipCase{"LowerCaseR", "4r7", "4.7Ω", "4R7"},
        ChipCase{"LowerCaseLetter", "01c", "10kΩ ±1% EIA-96", "01C"}),
    [](const auto& p) { return std::string(p.param.name); });

using ChipResistorScreenTest = decoders_test::ScreenTest<QRTXChipResistors>;

// As the user does it: the field takes the focus, the code is typed, the edit ends.
TEST_F(ChipResistorScreenTest, DecodesWhenTheEditEnds) {
    auto& field = *screen->textFieldCode;
    ASSERT_TRUE(field.becomeFirstResponder());
    field.typeText("01c");
    EXPECT_EQ(screen->labelChipResistorResult->text(), "");
    field.resignFirstResponder();
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(screen->labelChipResistorResult->text(), "10kΩ ±1% EIA-96");
    EXPECT_EQ(screen->labelChipResistorBig->text(), "01C");
    EXPECT_EQ(screen->accuracy(), 1.0f);
}

TEST_F(ChipResistorScreenTest, DecodesNothingAtLoad) {
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    EXPECT_EQ(screen->labelChipResistorResult->text(), "");
    EXPECT_EQ(screen->labelChipResistorBig->text(), "");
}

}  // namespace
