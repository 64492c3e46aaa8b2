#include "calculators/passive/qrtx_ad_converter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;

enum Tag : int64_t { kVref0, kVref1, kVio, kDigits, kCode };
constexpr int64_t kMilliVolt = 0, kVolt = 1;

const std::string kOrder = "Vref1 can't be less or equal Vref0";
const std::string kAbove = "Vin/out can't be more than Vref1";
const std::string kBelow = "Vin/out can't be less than Vref0";

class ADConverterTest : public passive_test::ScreenTest<QRTXADConverter> {
protected:
    ADConverterTest() : ScreenTest("QRTXADConverter") {}

    void type(const std::string& vref0, const std::string& vref1, const std::string& bits, const std::string& vio,
              int64_t vioSegment, const std::string& code) {
        passive_test::put(*screen->textEditVref0, vref0);
        passive_test::put(*screen->textEditVref1, vref1);
        passive_test::put(*screen->textEditDigits, bits);
        passive_test::put(*screen->textEditVio, vio);
        passive_test::pick(*screen->segmentVio, vioSegment);
        passive_test::put(*screen->textEditDValue, code);
    }
    uikit::TextField& field(int64_t tag) {
        switch (tag) {
            case kVref0: return *screen->textEditVref0;
            case kVref1: return *screen->textEditVref1;
            case kVio: return *screen->textEditVio;
            case kDigits: return *screen->textEditDigits;
            default: return *screen->textEditDValue;
        }
    }
    // Ends editing the field of `tag` with the text it holds.
    void edit(int64_t tag) {
        uikit::AlertView::discardAllForTesting();
        passive_test::enter(field(tag), field(tag).text());
    }
    Shown vio() const { return passive_test::shown(*screen->textEditVio, *screen->segmentVio, *screen->labelViom); }
};

TEST_F(ADConverterTest, OpensWithTheVoltageOfItsInitialCode) {
    EXPECT_EQ(screen->labelSteps->text(), "1024 steps");
    EXPECT_EQ(screen->labelVstep->text(), "V      = 4.88281 mV");
    EXPECT_EQ(vio(), (Shown{"2.5", kVolt, "V"}));
    EXPECT_EQ(screen->textEditDValue->text(), "512");
}

struct ConversionCase {
    const char* name;
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }
    std::string vref0, vref1, bits, vio;
    int64_t vioSegment;
    std::string code;
    int64_t tag;
    std::string shownVref0, shownVref1, shownBits, steps, step;
    Shown shownVio;
    std::string shownCode;
    std::vector<std::string> alerts;
};

class ADConversionTest : public ADConverterTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ADConversionTest, ConvertsAndShows) {
    const ConversionCase& c = GetParam();
    type(c.vref0, c.vref1, c.bits, c.vio, c.vioSegment, c.code);
    edit(c.tag);
    EXPECT_EQ(screen->textEditVref0->text(), c.shownVref0);
    EXPECT_EQ(screen->textEditVref1->text(), c.shownVref1);
    EXPECT_EQ(screen->textEditDigits->text(), c.shownBits);
    EXPECT_EQ(screen->labelSteps->text(), c.steps);
    EXPECT_EQ(screen->labelVstep->text(), c.step);
    EXPECT_EQ(vio(), c.shownVio);
    EXPECT_EQ(screen->textEditDValue->text(), c.shownCode);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

// Codes are read as the whole number typed: 12345 stays 12345.
INSTANTIATE_TEST_SUITE_P(Cases, ADConversionTest,
                         ::testing::Values(ConversionCase{"EightBits",
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "2.5",
                                                          kVolt,
                                                          "0",
                                                          kDigits,
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "256 steps",
                                                          "V      = 19.5312 mV",
                                                          {"0", kVolt, "V"},
                                                          "0",
                                                          {}},
                                           ConversionCase{"TenBits",
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "2.5",
                                                          kVolt,
                                                          "512",
                                                          kDigits,
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "1024 steps",
                                                          "V      = 4.88281 mV",
                                                          {"2.5", kVolt, "V"},
                                                          "512",
                                                          {}},
                                           ConversionCase{"TwelveBitsAt3V3",
                                                          "0",
                                                          "3.3",
                                                          "12",
                                                          "1",
                                                          kVolt,
                                                          "1",
                                                          kDigits,
                                                          "0",
                                                          "3.3",
                                                          "12",
                                                          "4096 steps",
                                                          "V      = 805.664 µV",
                                                          {"0.805664", kMilliVolt, "mV"},
                                                          "1",
                                                          {}},
                                           ConversionCase{"ThirtyBits",
                                                          "0",
                                                          "5",
                                                          "30",
                                                          "1",
                                                          kVolt,
                                                          "0",
                                                          kDigits,
                                                          "0",
                                                          "5",
                                                          "30",
                                                          "1073741824 steps",
                                                          "V      = 4.65661 nV",
                                                          {"0", kVolt, "V"},
                                                          "0",
                                                          {}},
                                           ConversionCase{"AnalogToCode",
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "1.234",
                                                          kVolt,
                                                          "0",
                                                          kVio,
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "1024 steps",
                                                          "V      = 4.88281 mV",
                                                          {"1.23047", kVolt, "V"},
                                                          "252",
                                                          {}},
                                           ConversionCase{"AnalogAtTheTop",
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "5",
                                                          kVolt,
                                                          "0",
                                                          kVio,
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "256 steps",
                                                          "V      = 19.5312 mV",
                                                          {"4.98047", kVolt, "V"},
                                                          "255",
                                                          {}},
                                           ConversionCase{"AnalogAboveTheTop",
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "6",
                                                          kVolt,
                                                          "0",
                                                          kVio,
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "256 steps",
                                                          "V      = 19.5312 mV",
                                                          {"4.98047", kVolt, "V"},
                                                          "255",
                                                          {kAbove}},
                                           ConversionCase{"AnalogBelowTheBottom",
                                                          "1",
                                                          "5",
                                                          "8",
                                                          "500",
                                                          kMilliVolt,
                                                          "7",
                                                          kVio,
                                                          "1",
                                                          "5",
                                                          "8",
                                                          "256 steps",
                                                          "V      = 15.625 mV",
                                                          {"1", kVolt, "V"},
                                                          "0",
                                                          {kBelow}},
                                           ConversionCase{"CodeAboveTheTop",
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "0",
                                                          kVolt,
                                                          "300",
                                                          kCode,
                                                          "0",
                                                          "5",
                                                          "8",
                                                          "256 steps",
                                                          "V      = 19.5312 mV",
                                                          {"4.98047", kVolt, "V"},
                                                          "255",
                                                          {}},
                                           ConversionCase{"FiveDigitCodeIsExact",
                                                          "0",
                                                          "5",
                                                          "16",
                                                          "0",
                                                          kVolt,
                                                          "12345",
                                                          kCode,
                                                          "0",
                                                          "5",
                                                          "16",
                                                          "65536 steps",
                                                          "V      = 76.2939 µV",
                                                          {"941.849", kMilliVolt, "mV"},
                                                          "12345",
                                                          {}},
                                           ConversionCase{"CodeWithDecimalsIsItsWholePart",
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "0",
                                                          kVolt,
                                                          "12.7",
                                                          kCode,
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "1024 steps",
                                                          "V      = 4.88281 mV",
                                                          {"58.5938", kMilliVolt, "mV"},
                                                          "12",
                                                          {}},
                                           ConversionCase{"BipolarReferences",
                                                          "-5",
                                                          "5",
                                                          "16",
                                                          "0",
                                                          kVolt,
                                                          "16384",
                                                          kCode,
                                                          "-5",
                                                          "5",
                                                          "16",
                                                          "65536 steps",
                                                          "V      = 152.588 µV",
                                                          {"-2.5", kVolt, "V"},
                                                          "16384",
                                                          {}},
                                           ConversionCase{"NoBits",
                                                          "0",
                                                          "5",
                                                          "0",
                                                          "0",
                                                          kVolt,
                                                          "512",
                                                          kDigits,
                                                          "0",
                                                          "5",
                                                          "1",
                                                          "2 steps",
                                                          "V      = 2.5 V",
                                                          {"2.5", kVolt, "V"},
                                                          "1",
                                                          {}},
                                           ConversionCase{"TooManyBits",
                                                          "0",
                                                          "5",
                                                          "40",
                                                          "0",
                                                          kVolt,
                                                          "0",
                                                          kDigits,
                                                          "0",
                                                          "5",
                                                          "30",
                                                          "1073741824 steps",
                                                          "V      = 4.65661 nV",
                                                          {"0", kVolt, "V"},
                                                          "0",
                                                          {}},
                                           ConversionCase{"TinyVoltageShowsAsZeroMillivolts",
                                                          "0.00005",
                                                          "5",
                                                          "10",
                                                          "0",
                                                          kVolt,
                                                          "0",
                                                          kCode,
                                                          "0",
                                                          "5",
                                                          "10",
                                                          "1024 steps",
                                                          "V      = 4.88276 mV",
                                                          {"0", kMilliVolt, "mV"},
                                                          "0",
                                                          {}},
                                           ConversionCase{"ReferencesClampedToFiftyVolts",
                                                          "-60",
                                                          "60",
                                                          "10",
                                                          "0",
                                                          kVolt,
                                                          "1023",
                                                          kCode,
                                                          "-50",
                                                          "50",
                                                          "10",
                                                          "1024 steps",
                                                          "V      = 97.6562 mV",
                                                          {"49.9023", kVolt, "V"},
                                                          "1023",
                                                          {}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Vref0 is read before Vref1 and compared with the Vref1 of the previous computation.
TEST_F(ADConverterTest, LowReferenceIsComparedWithThePreviousHighOne) {
    type("6", "10", "10", "0", kVolt, "0");
    edit(kVref0);
    EXPECT_EQ(screen->textEditVref0->text(), "4.95");
    EXPECT_EQ(screen->textEditVref1->text(), "10");
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kOrder}));

    // Now Vref1 is 10 V, so the same 6 V passes.
    passive_test::put(*screen->textEditVref0, "6");
    edit(kVref0);
    EXPECT_EQ(screen->textEditVref0->text(), "6");
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

TEST_F(ADConverterTest, HighReferenceAtOrBelowTheLowOneIsRaised) {
    type("2", "1", "10", "0", kVolt, "0");
    edit(kVref1);
    EXPECT_EQ(screen->textEditVref1->text(), "2.02");
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kOrder}));
}

TEST_F(ADConverterTest, BothReferencesCanBeReplacedInOneComputation) {
    type("8", "3", "10", "0", kVolt, "0");
    edit(kVref0);
    EXPECT_EQ(screen->textEditVref0->text(), "4.95");
    EXPECT_NEAR(screen->vref1, 4.9995, 1e-12);
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kOrder, kOrder}));
}

// Multiplying a reference of 0 V or below by 0.99 or 1.01 would not keep Vref0 below Vref1; the
// replacement steps to the right side of it instead, so the step stays positive.
struct ReferenceCase {
    const char* name;
    friend void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }
    std::string firstVref0, firstVref1;  // a computation that sets the previous Vref1
    std::string vref0, vref1;
    double expectedVref0, expectedVref1;
    std::size_t alerts;
};

class ADReferenceSignTest : public ADConverterTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ADReferenceSignTest, KeepsTheLowReferenceBelowTheHighOne) {
    const ReferenceCase& c = GetParam();
    type(c.firstVref0, c.firstVref1, "8", "0", kVolt, "128");
    edit(kVref0);
    passive_test::put(*screen->textEditVref0, c.vref0);
    passive_test::put(*screen->textEditVref1, c.vref1);
    edit(kVref0);
    EXPECT_NEAR(screen->vref0, c.expectedVref0, 1e-12);
    EXPECT_NEAR(screen->vref1, c.expectedVref1, 1e-12);
    EXPECT_LT(screen->vref0, screen->vref1);
    EXPECT_GT(screen->vstep, 0);
    EXPECT_EQ(passive_test::parameterAlerts().size(), c.alerts);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, ADReferenceSignTest,
    ::testing::Values(ReferenceCase{"HighAtZeroOverLowAtZero", "-1", "1", "0", "0", 0, 0.001, 1},
                      ReferenceCase{"HighNegativeAtTheLowOne", "-5", "5", "-2", "-2", -2, -1.98, 1},
                      ReferenceCase{"HighNegativeBelowTheLowOne", "-5", "5", "-2", "-3", -2, -1.98, 1},
                      ReferenceCase{"LowAtAZeroHigh", "-1", "0", "0", "0", -0.001, 0, 1},
                      ReferenceCase{"LowAtANegativeHigh", "-5", "-1", "-1", "-0.5", -1.01, -0.5, 1},
                      ReferenceCase{"PositiveStaysAsBefore", "0", "5", "6", "5", 4.95, 5, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ADConverterTest, OtherTagsOnlyReadAndShow) {
    type("0", "5", "8", "1", kVolt, "300");
    uikit::AlertView::discardAllForTesting();
    screen->interfaceADC(9);
    EXPECT_EQ(screen->textEditDValue->text(), "255");  // read with its clamp
    EXPECT_EQ(screen->labelSteps->text(), "256 steps");
    EXPECT_EQ(vio(), (Shown{"1", kVolt, "V"}));  // not converted
}

}  // namespace
