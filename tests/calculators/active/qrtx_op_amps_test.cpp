#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/active/qrtx_op_amps_negative.h"
#include "calculators/active/qrtx_op_amps_positive.h"
#include "tests/calculators/passive/passive_test_support.h"
#include "tests/calculators/passive/shown_units.h"

namespace {

using passive_test::parameterAlerts;
using passive_test::Shown;
using passive_test::Typed;
using passive_test::units::kOhm;
using passive_test::units::MOhm;
using passive_test::units::mV;
using passive_test::units::ohm;
using passive_test::units::uV;
using passive_test::units::V;

// What the user types into the five fields, and which edit ends.
struct StageCase {
    const char* name;
    int64_t tag;
    Typed r1, r2, vin, vout;
    std::string gain;
    Shown shownR2, shownVin, shownVout;
    std::string shownGain;
    std::vector<std::string> alerts;
    friend void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }
};

template <class Screen>
class OpAmpTest : public passive_test::ScreenTest<Screen, ::testing::TestWithParam<StageCase>> {
protected:
    explicit OpAmpTest(const char* identifier)
        : passive_test::ScreenTest<Screen, ::testing::TestWithParam<StageCase>>(identifier) {}

    void run(const StageCase& c) {
        auto& s = *this->screen;
        passive_test::type(*s.textEditR1, *s.segmentR1Mult, c.r1);
        passive_test::type(*s.textEditR2, *s.segmentR2Mult, c.r2);
        passive_test::type(*s.textEditVin, *s.segmentVinMult, c.vin);
        passive_test::type(*s.textEditVout, *s.segmentVoutMult, c.vout);
        passive_test::put(*s.textEditGain, c.gain);
        uikit::TextField* edited = c.tag == 1   ? s.textEditR1.get()
                                   : c.tag == 2 ? s.textEditR2.get()
                                   : c.tag == 3 ? s.textEditVout.get()
                                   : c.tag == 4 ? s.textEditVin.get()
                                                : s.textEditGain.get();
        edited->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
        EXPECT_EQ(passive_test::shown(*s.textEditR2, *s.segmentR2Mult, *s.labelR2Mult), c.shownR2);
        EXPECT_EQ(passive_test::shown(*s.textEditVin, *s.segmentVinMult, *s.labelVinMult), c.shownVin);
        EXPECT_EQ(passive_test::shown(*s.textEditVout, *s.segmentVoutMult, *s.labelVoutMult), c.shownVout);
        EXPECT_EQ(s.textEditGain->text(), c.shownGain);
        EXPECT_EQ(parameterAlerts(), c.alerts);
    }
};

class NonInverting : public OpAmpTest<QRTXOpAmpsPositive> {
protected:
    NonInverting() : OpAmpTest("QRTXOpAmpsPositive") {}
};
class Inverting : public OpAmpTest<QRTXOpAmpsNegative> {
protected:
    Inverting() : OpAmpTest("QRTXOpAmpsNegative") {}
};

TEST_P(NonInverting, ComputesByTheEditedField) { run(GetParam()); }
TEST_P(Inverting, ComputesByTheEditedField) { run(GetParam()); }

const std::string kVinZero = "Vin can't be ZERO!", kR2Zero = "R2 can't be ZERO!", kR1Zero = "R1 can't be ZERO!";
const std::string kGainOverOne = "In this configuration gain must be always greater than 1";
const std::string kGainOverZero = "In this configuration gain must be always greater than 0";
const std::string kSignsDiffer = "In this configuration Vout and Vin must have different sign always";
const std::string kVoutOverVin = "In this configuration Vout must be always greater than Vin and have different sign";

// Each case: its name, the tag of the field whose edit ends, what is typed into R1, R2, Vin, Vout
// and gain ({} leaves a row empty), then what R2, Vin, Vout and gain show, and the alerts.

const StageCase kNonInvertingCases[] = {
    {"Gain10", 4, {"10", 1}, {"90", 1}, {"500", 1}, {}, "", kOhm("90"), mV("500"), V("5"), "10", {}},
    {"R2FromVout", 3, {"10", 1}, {}, {"1", 2}, {"5", 2}, "", kOhm("40"), V("1"), V("5"), "5", {}},
    {"VoutBelowVinRaisedSilently",
     3,
     {"10", 1},
     {},
     {"2", 2},
     {"1", 2},
     "",
     ohm("10"),
     V("2"),
     V("2.002"),
     "1.001",
     {}},
    {"GainBelowOne", 5, {"10", 1}, {}, {"1", 2}, {}, "0.5", ohm("10"), V("1"), V("1.001"), "1.001", {kGainOverOne}},
    {"GainOneGivesZeroR2", 5, {"10", 1}, {}, {"1", 2}, {}, "1", ohm("0.001"), V("1"), V("1"), "1", {kR2Zero}},
    // A value of 0 normalises to exponent 0: the V segment.
    {"VinZeroTag1", 1, {"10", 1}, {"90", 1}, {"0", 1}, {}, "", kOhm("90"), V("0"), V("0"), "10", {}},
    {"VinZeroTag2", 2, {"10", 1}, {"90", 1}, {"0", 1}, {}, "", kOhm("90"), V("0"), V("0"), "10", {}},
    {"VinZeroTag3", 3, {"10", 1}, {}, {"0", 1}, {"5", 2}, "", MOhm("49.99"), mV("1"), V("5"), "5000", {kVinZero}},
    {"VinZeroTag5", 5, {"10", 1}, {}, {"0", 1}, {}, "10", kOhm("90"), mV("1"), mV("10"), "10", {kVinZero}},
    {"MegaohmsShownInMega",
     1,
     {"2200000", 0},
     {"4700", 2},
     {"1", 2},
     {},
     "",
     MOhm("4700"),
     V("1"),
     V("2137.36"),
     "2137.36",
     {}},
    {"R1Zero", 1, {"0", 0}, {"1", 0}, {"1", 2}, {}, "", ohm("1"), V("1"), V("1001"), "1001", {kR1Zero}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NonInverting, ::testing::ValuesIn(kNonInvertingCases),
                         [](const auto& p) { return std::string(p.param.name); });

const StageCase kInvertingCases[] = {
    // The sign stays with the text; the segment follows the magnitude.
    {"NegativeVin", 4, {"1", 1}, {"10", 1}, {"-200", 1}, {}, "", kOhm("10"), mV("-200"), V("2"), "10", {}},
    {"NegativeVoutInMicro", 4, {"1", 1}, {"1", 1}, {"0.5", 1}, {}, "", kOhm("1"), uV("500"), uV("-500"), "1", {}},
    {"SameSign", 3, {"1", 1}, {}, {"1", 2}, {"5", 2}, "", kOhm("1.001"), V("1"), V("-1.001"), "1.001", {kSignsDiffer}},
    {"VoutNotAboveVin",
     3,
     {"1", 1},
     {},
     {"1", 2},
     {"-0.5", 2},
     "",
     kOhm("1.001"),
     V("1"),
     V("-1.001"),
     "1.001",
     {kVoutOverVin}},
    {"R2FromVout", 3, {"1", 1}, {}, {"-0.5", 2}, {"5", 2}, "", kOhm("10"), mV("-500"), V("5"), "10", {}},
    {"GainZero", 5, {"1", 1}, {}, {"1", 2}, {}, "0", ohm("1"), V("1"), mV("-1"), "0.001", {kGainOverZero}},
    {"NegativeVinZeroTag5", 5, {"1", 1}, {}, {"-0", 1}, {}, "2", kOhm("2"), mV("1"), mV("-2"), "2", {kVinZero}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Inverting, ::testing::ValuesIn(kInvertingCases),
                         [](const auto& p) { return std::string(p.param.name); });

class NonInvertingSnap : public passive_test::ScreenTest<QRTXOpAmpsPositive> {
protected:
    NonInvertingSnap() : ScreenTest("QRTXOpAmpsPositive") {}
};

TEST_F(NonInvertingSnap, SnapsAndRecomputes) {
    passive_test::type(*screen->textEditR1, *screen->segmentR1Mult, {"4.75", 1});
    passive_test::type(*screen->textEditR2, *screen->segmentR2Mult, {"42.3", 1});
    passive_test::type(*screen->textEditVin, *screen->segmentVinMult, {"1", 2});
    screen->nominazeE24(nullptr);
    EXPECT_EQ(passive_test::shown(*screen->textEditR1, *screen->segmentR1Mult, *screen->labelR1Mult),
              (Shown{"4.7", 1, "kΩ"}));
    EXPECT_EQ(passive_test::shown(*screen->textEditR2, *screen->segmentR2Mult, *screen->labelR2Mult),
              (Shown{"43", 1, "kΩ"}));
    EXPECT_EQ(screen->textEditGain->text(), "10.149");
    EXPECT_EQ(screen->textEditVout->text(), "10.149");
}

TEST_F(NonInvertingSnap, MegaohmsTypedInOhmsMoveToTheMegaSegment) {
    passive_test::type(*screen->textEditR1, *screen->segmentR1Mult, {"2200000", 0});
    passive_test::enter(*screen->textEditR1, "2200000");
    EXPECT_EQ(passive_test::shown(*screen->textEditR1, *screen->segmentR1Mult, *screen->labelR1Mult),
              (Shown{"2.2", 2, "MΩ"}));
}

TEST_F(NonInvertingSnap, OtherTagsOnlyRefreshTheUnits) {
    const std::string gain = screen->textEditGain->text();
    passive_test::put(*screen->textEditR1, "1");
    screen->interfaceOpAmpsPos(0);
    screen->interfaceOpAmpsPos(6);
    EXPECT_EQ(screen->textEditGain->text(), gain);
    EXPECT_EQ(screen->textEditR1->text(), "1");
}

}  // namespace
