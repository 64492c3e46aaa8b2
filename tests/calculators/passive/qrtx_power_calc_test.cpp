#include "calculators/passive/qrtx_power_calc.h"

#include <gtest/gtest.h>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

struct PowerCase {
    const char* name;
    int64_t goal;  // 0 P, 1 V, 2 I
    Typed power, voltage, current;
    Shown shownPower, shownVoltage, shownCurrent;
    std::string z;
    friend void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.name; }
};

class PowerCalc : public passive_test::ScreenTest<QRTXPowerCalc> {
protected:
    PowerCalc() : ScreenTest("QRTXPowerCalc") {}
};

class PowerCalcTest : public PowerCalc, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerCalcTest, ComputesAndShowsSilently) {
    const PowerCase& c = GetParam();
    screen->segmentsMain->tapSegment(static_cast<std::size_t>(c.goal));
    passive_test::type(*screen->textEditP, *screen->segmentsP, c.power);
    passive_test::type(*screen->textEditV, *screen->segmentsV, c.voltage);
    passive_test::type(*screen->textEditI, *screen->segmentsI, c.current);
    passive_test::retypeFirstInput({screen->textEditI.get(), screen->textEditV.get(), screen->textEditP.get()});
    EXPECT_EQ(passive_test::shown(*screen->textEditP, *screen->segmentsP, *screen->labelP), c.shownPower);
    EXPECT_EQ(passive_test::shown(*screen->textEditV, *screen->segmentsV, *screen->labelV), c.shownVoltage);
    EXPECT_EQ(passive_test::shown(*screen->textEditI, *screen->segmentsI, *screen->labelI), c.shownCurrent);
    EXPECT_EQ(screen->labelZ->text(), c.z);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerCalcTest,
                         ::testing::Values(PowerCase{"TwelveVoltsTwoAmps",
                                                     0,
                                                     {"", 0},
                                                     {"12", 1},
                                                     {"2", 2},
                                                     {"24", 1, "W"},
                                                     {"12", 1, "V"},
                                                     {"2", 2, "A"},
                                                     "Z = 6 Ω"},
                                           PowerCase{"OneWattOneMilliamp",
                                                     1,
                                                     {"1", 1},
                                                     {"", 0},
                                                     {"1", 1},
                                                     {"1", 1, "W"},
                                                     {"1", 2, "kV"},
                                                     {"1", 1, "mA"},
                                                     "Z = 1 MΩ"},
                                           PowerCase{"EmptyCurrentIsOneNanoamp",
                                                     0,
                                                     {"", 0},
                                                     {"12", 1},
                                                     {"", 2},
                                                     {"0", 0, "mW"},
                                                     {"12", 1, "V"},
                                                     {"0.001", 0, "µA"},
                                                     "Z = 12000 MΩ"},
                                           PowerCase{"SevenDigitPower",
                                                     1,
                                                     {"1.234567", 2},
                                                     {"", 0},
                                                     {"1", 2},
                                                     {"1.235", 2, "kW"},
                                                     {"1.235", 2, "kV"},
                                                     {"1", 2, "A"},
                                                     "Z = 1.235 kΩ"},
                                           PowerCase{"MegavoltIsTheLimit",
                                                     2,
                                                     {"1", 3},
                                                     {"5000", 2},
                                                     {"", 0},
                                                     {"1", 3, "MW"},
                                                     {"1000", 2, "kV"},
                                                     {"1", 2, "A"},
                                                     "Z = 1000 kΩ"},
                                           PowerCase{"ZeroPowerIsOneMicrowatt",
                                                     2,
                                                     {"0", 1},
                                                     {"1", 1},
                                                     {"", 0},
                                                     {"0.001", 0, "mW"},
                                                     {"1", 1, "V"},
                                                     {"1", 0, "µA"},
                                                     "Z = 1 MΩ"},
                                           PowerCase{"SmallestComputedCurrent",
                                                     2,
                                                     {"0", 0},
                                                     {"1000", 2},
                                                     {"", 0},
                                                     {"0.001", 0, "mW"},
                                                     {"1000", 2, "kV"},
                                                     {"0", 0, "µA"},
                                                     "Z = 1e+12 MΩ"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PowerCalc, WrittenBackPowerIsReadNextTime) {
    screen->segmentsMain->tapSegment(1);
    passive_test::put(*screen->textEditP, "1.234567");
    passive_test::pick(*screen->segmentsP, 2);
    passive_test::enter(*screen->textEditI, "1");
    EXPECT_NEAR(screen->p, 1234.567, 1e-5);  // all 7 digits, plus the lift
    EXPECT_EQ(screen->textEditP->text(), "1.235");
    passive_test::enter(*screen->textEditI, "1");
    EXPECT_NEAR(screen->p, 1235, 1e-5);
}

TEST_F(PowerCalc, GoalStylesFollowTheSelector) {
    EXPECT_TRUE(passive_test::hasComputedStyle(*screen->textEditP, screen->segmentsP.get()));
    EXPECT_EQ(screen->textEditP->text(), "24");  // computed at load from the scene's texts
    EXPECT_EQ(screen->labelZ->text(), "Z = 6 Ω");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
    passive_test::expectGoalStyles(*screen->segmentsMain, {{screen->textEditP.get(), screen->segmentsP.get()},
                                                           {screen->textEditV.get(), screen->segmentsV.get()},
                                                           {screen->textEditI.get(), screen->segmentsI.get()}});
}

}  // namespace
