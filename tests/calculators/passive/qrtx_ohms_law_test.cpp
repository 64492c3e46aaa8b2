#include "calculators/passive/qrtx_ohms_law.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct OhmCase {
    const char* name;
    int64_t goal;  // 0 I, 1 V, 2 R
    Typed current, voltage, resist;
    Shown shownCurrent, shownVoltage, shownResist;
    std::string power;
    std::vector<std::string> alerts;
    friend void PrintTo(const OhmCase& c, std::ostream* out) { *out << c.name; }
};

class OhmsLaw : public passive_test::ScreenTest<QRTXOhmsLaw> {
protected:
    OhmsLaw() : ScreenTest("QRTXOhmsLaw") {}
};

class OhmsLawTest : public OhmsLaw, public ::testing::WithParamInterface<OhmCase> {};

TEST_P(OhmsLawTest, ComputesShowsAndReports) {
    const OhmCase& c = GetParam();
    screen->selectorCalc->tapSegment(static_cast<std::size_t>(c.goal));
    uikit::AlertView::discardAllForTesting();
    passive_test::type(*screen->textEditCurrent, *screen->selectorCurrentMult, c.current);
    passive_test::type(*screen->textEditVoltage, *screen->selectorVoltageMult, c.voltage);
    passive_test::type(*screen->textEditResist, *screen->selectorResistMult, c.resist);
    passive_test::retypeFirstInput(
        {screen->textEditVoltage.get(), screen->textEditCurrent.get(), screen->textEditResist.get()});

    EXPECT_EQ(passive_test::shown(*screen->textEditCurrent, *screen->selectorCurrentMult, *screen->labelCurrentMult),
              c.shownCurrent);
    EXPECT_EQ(passive_test::shown(*screen->textEditVoltage, *screen->selectorVoltageMult, *screen->labelVoltageMult),
              c.shownVoltage);
    EXPECT_EQ(passive_test::shown(*screen->textEditResist, *screen->selectorResistMult, *screen->labelResistMult),
              c.shownResist);
    EXPECT_EQ(screen->labelPower->text(), c.power);
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kShort = "The resistance can't be ZERO! It's shortcut!";
const std::string kBreak = "The current can't be ZERO! It's break circuit!";

// A current so small (1e-316 A) that V / I overflows.
const std::string kTinyCurrent = "0." + std::string(318, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    Cases, OhmsLawTest,
    ::testing::Values(
        OhmCase{"EmptyResistanceForI",
                0,
                {"", 0},
                {"12", 2},
                {"", 2},
                {"12000", 3, "kA"},
                {"12", 2, "V"},
                {"0.001", 0, "mΩ"},
                "P= 144MWatt",
                {kShort}},
        OhmCase{"EmptyResistanceForV",
                1,
                {"2", 2},
                {"", 0},
                {"", 1},
                {"2", 2, "A"},
                {"2", 0, "µV"},
                {"0.001", 0, "mΩ"},
                "P= 4µWatt",
                {kShort}},
        OhmCase{"ZeroCurrentForR",
                2,
                {"0", 2},
                {"12", 2},
                {"", 0},
                {"1", 0, "µA"},
                {"12", 2, "V"},
                {"12", 3, "MΩ"},
                "P= 12µWatt",
                {kBreak}},
        OhmCase{"ResistanceMovesToKilo",
                0,
                {"", 0},
                {"12", 2},
                {"4700", 1},
                {"2.553", 1, "mA"},
                {"12", 2, "V"},
                {"4.7", 2, "kΩ"},
                "P= 30.6383mWatt",
                {}},
        OhmCase{"VoltageFromCurrentAndResistance",
                1,
                {"1", 2},
                {"", 0},
                {"5", 2},
                {"1", 2, "A"},
                {"5", 3, "kV"},
                {"5", 2, "kΩ"},
                "P= 5kWatt",
                {}},
        OhmCase{"MegavoltsShownInKilo",
                1,
                {"1", 3},
                {"", 0},
                {"5", 2},
                {"1", 3, "kA"},
                {"5000", 3, "kV"},
                {"5", 2, "kΩ"},
                "P= 5000MWatt",
                {}},
        OhmCase{"InputInKilovoltsAboveRange",
                0,
                {"", 0},
                {"5000", 3},
                {"1", 3},
                {"5", 2, "A"},
                {"5000", 3, "kV"},
                {"1", 3, "MΩ"},
                "P= 25MWatt",
                {}},
        OhmCase{"TwelveVoltsTwoAmps",
                2,
                {"2", 2},
                {"12", 2},
                {"", 0},
                {"2", 2, "A"},
                {"12", 2, "V"},
                {"6", 1, "Ω"},
                "P= 24Watt",
                {}},
        OhmCase{
            "NoPower", 0, {"", 0}, {"0", 2}, {"1", 2}, {"0", 2, "A"}, {"0", 2, "V"}, {"1", 2, "kΩ"}, "P= 0Watt", {}},
        OhmCase{"TinyCurrentLeavesREmpty",
                2,
                {kTinyCurrent, 3},
                {"12", 2},
                {"", 0},
                {"1e-310", 0, "µA"},
                {"12", 2, "V"},
                {"", 0, "mΩ"},
                "P= 0pWatt",
                {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(OhmsLaw, ChangingAMultiplierRecomputesAtOnce) {
    screen->selectorCalc->tapSegment(0);
    passive_test::enter(*screen->textEditVoltage, "12");
    passive_test::enter(*screen->textEditResist, "1");
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "mA");
    screen->selectorResistMult->tapSegment(3);  // the same 1, now in MΩ
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "µA");
    EXPECT_EQ(screen->labelResistMult->text(), "MΩ");
}

TEST_F(OhmsLaw, OpensWithTheSceneAndComputesNothing) {
    EXPECT_EQ(screen->ohm_current_mult, 0);
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelPower->text(), "P= 144mWatt");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    screen->performSelector("buttonCalculate:", nullptr);
    EXPECT_EQ(screen->textEditCurrent->text(), "12");
    EXPECT_EQ(screen->labelCurrentMult->text(), "mA");
    EXPECT_EQ(screen->labelPower->text(), "P= 144mWatt");
}

TEST_F(OhmsLaw, GoalStylesFollowTheSelector) {
    passive_test::expectGoalStyles(*screen->selectorCalc,
                                   {{screen->textEditCurrent.get(), screen->selectorCurrentMult.get()},
                                    {screen->textEditVoltage.get(), screen->selectorVoltageMult.get()},
                                    {screen->textEditResist.get(), screen->selectorResistMult.get()}});
}

}  // namespace
