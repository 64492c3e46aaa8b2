#include "calculators/passive/qrtx_bin_oct_dec_hex.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

struct BaseCase {
    const char* name;
    int64_t edited;  // 0 binary, 1 octal, 2 decimal, 3 hexadecimal
    std::string typed;
    std::string bin, oct, dec, hex, upper, lower;
    friend void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.name; }
};

class BinOctDecHexTest : public passive_test::ScreenTest<QRTXBinOctDecHex, ::testing::TestWithParam<BaseCase>> {
protected:
    BinOctDecHexTest() : ScreenTest("QRTXBinOctDecHex") {}
};

TEST_P(BinOctDecHexTest, RewritesAllFourFields) {
    const BaseCase& c = GetParam();
    uikit::TextField* fields[] = {screen->textEditBin.get(), screen->textEditOct.get(), screen->textEditDec.get(),
                                  screen->textEditHex.get()};
    if (c.typed.find(' ') != std::string::npos) {
        // The number pad has no blank key: a grouped text comes from the screen's own binary
        // output (or its grouping), so it is set as the screen sets it and the edit ended.
        fields[c.edited]->setText(c.typed);
        fields[c.edited]->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
    } else {
        passive_test::enter(*fields[c.edited], c.typed);
    }
    EXPECT_EQ(screen->textEditBin->text(), c.bin);
    EXPECT_EQ(screen->textEditOct->text(), c.oct);
    EXPECT_EQ(screen->textEditDec->text(), c.dec);
    EXPECT_EQ(screen->textEditHex->text(), c.hex);
    EXPECT_EQ(screen->labelHB->text(), c.upper);
    EXPECT_EQ(screen->labelLB->text(), c.lower);
}

const std::string kZeros = "00000000 00000000";

INSTANTIATE_TEST_SUITE_P(
    Cases, BinOctDecHexTest,
    ::testing::Values(
        BaseCase{"Decimal255", 2, "255", "11111111", "377", "255", "FF", kZeros, "00000000 11111111"},
        BaseCase{"Decimal256", 2, "256", "1 00000000", "400", "256", "100", kZeros, "00000001 00000000"},
        BaseCase{"LargestShown", 2, "4294967295", "11111111 11111111 11111111 11111111", "37777777777", "4294967295",
                 "FFFFFFFF", "11111111 11111111", "11111111 11111111"},
        BaseCase{"LowThirtyTwoBitsOnly", 2, "4294967296", "0", "0", "0", "0", kZeros, kZeros},
        BaseCase{"LowerCaseHex", 3, "ff", "11111111", "377", "255", "FF", kZeros, "00000000 11111111"},
        BaseCase{"HexPrefixSkipped", 3, "0x1F", "11111", "37", "31", "1F", kZeros, "00000000 00011111"},
        BaseCase{"GroupedBinary", 0, "1 0000 0000", "1 00000000", "400", "256", "100", kZeros, "00000001 00000000"},
        BaseCase{"DecimalWithBlank", 2, "12 34", "100 11010010", "2322", "1234", "4D2", kZeros, "00000100 11010010"},
        BaseCase{"EmptyIsZero", 1, "", "0", "0", "0", "0", kZeros, kZeros},
        BaseCase{"OctalSkipsEight", 1, "178", "1111", "17", "15", "F", kZeros, "00000000 00001111"},
        BaseCase{"UpperHalf", 3, "DEADBEEF", "11011110 10101101 10111110 11101111", "33653337357", "3735928559",
                 "DEADBEEF", "11011110 10101101", "10111110 11101111"}),
    [](const auto& p) { return std::string(p.param.name); });

// Ending the edit of the binary field without a change keeps the number, also for the grouped
// texts longer than 32 characters.
class BinaryRoundTrip : public passive_test::ScreenTest<QRTXBinOctDecHex, ::testing::TestWithParam<uint64_t>> {
protected:
    BinaryRoundTrip() : ScreenTest("QRTXBinOctDecHex") {}
};

TEST_P(BinaryRoundTrip, GroupedTextReadsBack) {
    const uint64_t value = GetParam();
    passive_test::enter(*screen->textEditDec, std::to_string(value));
    const std::string binary = screen->textEditBin->text();
    screen->textEditBin->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
    EXPECT_EQ(screen->num, value);
    EXPECT_EQ(screen->textEditBin->text(), binary);
    EXPECT_EQ(screen->textEditDec->text(), std::to_string(value));
}

INSTANTIATE_TEST_SUITE_P(Values, BinaryRoundTrip,
                         ::testing::Values(0u, 1u, 255u, 256u, 65535u, 65536u, 1u << 29, (1u << 29) + 12345u,
                                           0x80000000u, 0xFFFFFFFFu),
                         [](const auto& p) { return "Decimal" + std::to_string(p.param); });

TEST(BinOctDecHex, GroupedBinaryHasFourGroups) {
    EXPECT_EQ(QRTXBinOctDecHex::groupedBinary(0x12345678u), "00010010 00110100 01010110 01111000");
    EXPECT_EQ(QRTXBinOctDecHex::groupedBinary(0x1FFFFFFFFull), "11111111 11111111 11111111 11111111");
}

TEST(BinOctDecHex, OpensWithTheSceneBinary) {
    auto screen = passive_test::makeScreen<QRTXBinOctDecHex>("QRTXBinOctDecHex");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textEditDec->text(), "255");
    EXPECT_EQ(screen->textEditHex->text(), "FF");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

// A sender that is no control counts as tag 0: the binary field is read.
TEST(BinOctDecHex, SenderWithoutTagReadsTheBinaryField) {
    auto screen = passive_test::makeScreen<QRTXBinOctDecHex>("QRTXBinOctDecHex");
    ASSERT_NE(screen, nullptr);
    passive_test::put(*screen->textEditBin, "1010");
    passive_test::put(*screen->textEditDec, "77");
    screen->performSelector("keyboardClose:", nullptr);
    EXPECT_EQ(screen->textEditDec->text(), "10");
    EXPECT_EQ(screen->textEditHex->text(), "A");
}

}  // namespace
