#include "calculators/passive/qrtx_decibel_converter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/device.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;

enum Quantity : int64_t { kPower, kVoltage, kCurrent, kFrequency, kSoundPressure };
enum Tag : int64_t { kLevel, kRatio, kReference, kOutput };

class DecibelConverterTest : public passive_test::ScreenTest<QRTXDecibelConverter> {
protected:
    DecibelConverterTest() : ScreenTest("QRTXDecibelConverter") {}

    // The user's choice in the picker: a quantity, then a unit row of it.
    void choose(int64_t quantity, int64_t unit) {
        screen->pickerMain->userSelectRow(quantity, 0);
        if (unit != 0) screen->pickerMain->userSelectRow(unit, 1);
    }
    uikit::TextField& field(int64_t tag) {
        switch (tag) {
            case kLevel: return *screen->textEditDecibels;
            case kRatio: return *screen->textEditGain;
            case kReference: return *screen->textEditRefLevel;
            default: return *screen->textEditOutLevel;
        }
    }
    Shown reference() const {
        return {screen->textEditRefLevel->text(), screen->segmentRefLevel->selectedSegmentIndex(),
                screen->labelRefLevelm->text()};
    }
    Shown output() const {
        return {screen->textEditOutLevel->text(), screen->segmentOutLevel->selectedSegmentIndex(),
                screen->labelOutLevelm->text()};
    }
    std::vector<std::string> titles(const uikit::SegmentedControl& segments) const {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < segments.numberOfSegments(); ++i)
            list.push_back(segments.titleForSegmentAtIndex(i));
        return list;
    }
};

TEST_F(DecibelConverterTest, OpensOnPowerInDecibelsAndComputesNothing) {
    EXPECT_EQ(screen->part, kPower);
    EXPECT_EQ(screen->goal, 0);
    EXPECT_EQ(screen->kp, -1);
    EXPECT_EQ(screen->labelDecibels->text(), "dB");
    EXPECT_EQ(screen->textEditGain->text(), "10");
    EXPECT_EQ(output(), (Shown{"10", 1, "W"}));
    auto& picker = *screen->pickerMain;
    EXPECT_EQ(screen->numberOfComponentsInPickerView(picker), 2);
    EXPECT_EQ(screen->numberOfRowsInComponent(picker, 0), 5);
    EXPECT_EQ(screen->numberOfRowsInComponent(picker, 1), 3);
    EXPECT_EQ(screen->numberOfRowsInComponent(picker, 2), 0);
    EXPECT_EQ(screen->titleForRow(picker, 3, 0), "Frequrency");
    EXPECT_EQ(screen->titleForRow(picker, 2, 1), "dBm");
    // On a phone the picker sits at the bottom, running under the tab bar.
    const uikit::Rect view = screen->view()->frame();
    EXPECT_EQ(picker.frame(), (uikit::Rect{0, view.height - 196, view.width, 216}));
    EXPECT_EQ(screen->widthForComponent(picker, 0), 200);
    EXPECT_EQ(screen->widthForComponent(picker, 1), 88);
}

TEST_F(DecibelConverterTest, PadPickerIsWiderAndMovedDown) {
    passive_test::PhoneIdiom restore;
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    auto pad = passive_test::makeScreen<QRTXDecibelConverter>("QRTXDecibelConverter");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->widthForComponent(*pad->pickerMain, 0), 300);
    EXPECT_EQ(pad->widthForComponent(*pad->pickerMain, 1), 150);
    EXPECT_EQ(pad->pickerMain->frame().height, 216);
    EXPECT_GT(pad->pickerMain->frame().y, pad->textEditOutLevel->frame().y + 20);
}

// Each kind of decibel: the quantity and unit chosen in the picker, one field edited, and what
// the four fields then show.
struct DecibelCase {
    const char* name;
    friend void PrintTo(const DecibelCase& c, std::ostream* out) { *out << c.name; }
    int64_t quantity, unit;
    int64_t tag;
    std::string typed;
    int64_t segment;  // of the edited level field
    std::string decibels, ratio;
    Shown reference, output;
};

class DecibelKindTest : public DecibelConverterTest, public ::testing::WithParamInterface<DecibelCase> {};

TEST_P(DecibelKindTest, ConvertsTheLevel) {
    const DecibelCase& c = GetParam();
    choose(c.quantity, c.unit);
    if (c.tag == kReference) passive_test::pick(*screen->segmentRefLevel, c.segment);
    if (c.tag == kOutput) passive_test::pick(*screen->segmentOutLevel, c.segment);
    passive_test::enter(field(c.tag), c.typed);
    EXPECT_EQ(screen->textEditDecibels->text(), c.decibels);
    EXPECT_EQ(screen->textEditGain->text(), c.ratio);
    EXPECT_EQ(reference(), c.reference);
    EXPECT_EQ(output(), c.output);
    EXPECT_EQ(screen->labelDecibels->text(), "dB");
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

// Choosing the quantity already computes the output from the level typed (10 dB); an edited
// ratio then leaves the output as it stands.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DecibelKindTest,
    ::testing::Values(
        DecibelCase{"PowerInDbm", kPower, 2, kLevel, "30", 0, "30", "1000", {"1", 1, "mW"}, {"1", 2, "W"}},
        DecibelCase{"PowerInDbw", kPower, 1, kLevel, "3", 0, "3", "1.99526", {"1", 1, "W"}, {"1.995", 1, "W"}},
        DecibelCase{
            "PowerRatioGivesDecibelsOnly", kPower, 0, kRatio, "100", 0, "20", "100", {"1", 1, "W"}, {"10", 1, "W"}},
        DecibelCase{"PowerRatioAtItsFloor", kPower, 0, kRatio, "0", 0, "-60", "1e-06", {"1", 1, "W"}, {"10", 1, "W"}},
        DecibelCase{
            "PowerLevelBelowItsFloor", kPower, 0, kLevel, "-130", 0, "-120", "0", {"1", 1, "W"}, {"0", 0, "mW"}},
        DecibelCase{"VoltageInDbu", kVoltage, 4, kLevel, "0", 0, "0", "1", {"775", 1, "mV"}, {"775", 1, "mV"}},
        DecibelCase{"VoltageInDbv", kVoltage, 1, kLevel, "6", 0, "6", "1.99526", {"1", 1, "V"}, {"1.995", 1, "V"}},
        DecibelCase{"VoltageInDbmv", kVoltage, 2, kLevel, "20", 0, "20", "10", {"1", 1, "mV"}, {"10", 1, "mV"}},
        DecibelCase{"VoltageInDbuv", kVoltage, 3, kLevel, "-20", 0, "-20", "0.1", {"1", 1, "µV"}, {"100", 0, "nV"}},
        DecibelCase{
            "VoltageOutputGivesRatio", kVoltage, 1, kOutput, "2", 1, "6.021", "2", {"1", 1, "V"}, {"2", 1, "V"}},
        DecibelCase{
            "VoltageRatioAtItsFloor", kVoltage, 0, kRatio, "0", 0, "-120", "1e-06", {"1", 1, "V"}, {"3.162", 1, "V"}},
        DecibelCase{"CurrentAgainstTypedReference",
                    kCurrent,
                    0,
                    kReference,
                    "2",
                    1,
                    "10",
                    "3.16228",
                    {"2", 1, "mA"},
                    {"6.325", 1, "mA"}},
        DecibelCase{"CurrentInDbua", kCurrent, 1, kLevel, "40", 0, "40", "100", {"1", 1, "µA"}, {"100", 1, "µA"}},
        DecibelCase{"FrequencyInDbhz", kFrequency, 1, kLevel, "20", 0, "20", "10", {"1", 1, "Hz"}, {"10", 1, "Hz"}},
        DecibelCase{"FrequencyAgainstTypedReference",
                    kFrequency,
                    0,
                    kLevel,
                    "20",
                    0,
                    "20",
                    "10",
                    {"1", 1, "kHz"},
                    {"10", 1, "kHz"}},
        DecibelCase{
            "SoundPressureInDbspl", kSoundPressure, 1, kLevel, "0", 0, "0", "1", {"20", 1, "µPa"}, {"20", 1, "µPa"}},
        DecibelCase{"SoundPressureInDbsplAt94",
                    kSoundPressure,
                    1,
                    kLevel,
                    "94",
                    0,
                    "94",
                    "50118.7",
                    {"20", 1, "µPa"},
                    {"1002.37", 2, "mPa"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DecibelConverterTest, AbsoluteUnitsFixAndGreyTheReference) {
    choose(kVoltage, 1);
    EXPECT_FALSE(screen->textEditRefLevel->isEnabled());
    EXPECT_FALSE(screen->segmentRefLevel->isEnabled());
    EXPECT_EQ(screen->textEditRefLevel->textColor(), graphics::Color::gray());
    EXPECT_EQ(screen->labelRefLevelm->textColor(), graphics::Color::gray());
    passive_test::put(*screen->textEditRefLevel, "5");
    passive_test::enter(*screen->textEditDecibels, "0");
    EXPECT_EQ(output(), (Shown{"5", 1, "V"}));  // read, but not shown again while fixed

    screen->pickerMain->userSelectRow(0, 1);  // back to plain dB
    EXPECT_TRUE(screen->textEditRefLevel->isEnabled());
    EXPECT_EQ(screen->textEditRefLevel->textColor(), graphics::Color::black());
    EXPECT_EQ(reference(), (Shown{"5", 1, "V"}));
    EXPECT_EQ(screen->labelDecibels->text(), "dB");
}

TEST_F(DecibelConverterTest, ChangingTheQuantityKeepsTheTextsUnderItsPrefixes) {
    passive_test::put(*screen->textEditRefLevel, "1");
    passive_test::pick(*screen->segmentRefLevel, 1);
    passive_test::put(*screen->textEditDecibels, "20");
    choose(kCurrent, 0);
    EXPECT_EQ(screen->goal, 0);
    EXPECT_EQ(screen->kp, -2);
    EXPECT_EQ(titles(*screen->segmentRefLevel), (std::vector<std::string>{"µA", "mA", "A"}));
    EXPECT_EQ(reference(), (Shown{"1", 1, "mA"}));  // 1 with segment 1 is now 1 mA
    EXPECT_EQ(screen->textEditGain->text(), "10");  // 20 × log10 from here on
    EXPECT_EQ(output(), (Shown{"10", 1, "mA"}));
}

TEST_F(DecibelConverterTest, MicroampereReferenceIsSpelledAsTheOutput) {
    choose(kCurrent, 1);
    EXPECT_EQ(titles(*screen->segmentRefLevel), (std::vector<std::string>{"nA", "µA", "mA"}));
    EXPECT_EQ(titles(*screen->segmentOutLevel), (std::vector<std::string>{"nA", "µA", "mA"}));
    EXPECT_EQ(screen->labelRefLevelm->text(), "µA");
}

TEST_F(DecibelConverterTest, OtherTagsComputeNothing) {
    passive_test::put(*screen->textEditDecibels, "30");
    screen->interfaceCalc(7);
    EXPECT_EQ(screen->textEditGain->text(), "10");
    EXPECT_EQ(output(), (Shown{"10", 1, "W"}));
}

}  // namespace
