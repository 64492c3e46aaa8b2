#include "calculators/passive/qrtx_voltage_drop_down.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

struct Inputs {
    std::string diameter, wires, area, awg, length = "10", voltage = "12", current = "10";
};

struct Results {
    std::string diameter, wires, area, awg, length, areaOut, resistance, drop, load, percent;
    friend bool operator==(const Results&, const Results&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Results& r) {
        return out << "diameter " << r.diameter << ", wires " << r.wires << ", area " << r.area << ", awg " << r.awg
                   << ", length " << r.length << " | " << r.areaOut << ", R " << r.resistance << ", drop " << r.drop
                   << ", load " << r.load << ", " << r.percent << " %";
    }
};

struct DropCase {
    const char* name;
    int64_t mode, units, material;
    Inputs in;
    Results out;
    friend void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }
};

class VoltageDropTest : public passive_test::ScreenTest<QRTXVoltageDropDown, ::testing::TestWithParam<DropCase>> {
protected:
    VoltageDropTest() : ScreenTest("QRTXVoltageDropDown") {}

    Results shown() const {
        return {screen->textDiametr->text(), screen->textDiameterN->text(),
                screen->textArea->text(),    screen->textAWG->text(),
                screen->textLen->text(),     screen->labelAreaOut->text(),
                screen->labelROut->text(),   screen->labelVoltageOut->text(),
                screen->labelVout->text(),   screen->labelVoltagePercOut->text()};
    }
};

TEST_P(VoltageDropTest, ComputesTheConductor) {
    const DropCase& c = GetParam();
    passive_test::pick(*screen->inputSelector, c.mode);
    passive_test::pick(*screen->meterSelector, c.units);
    passive_test::pick(*screen->materialSelector, c.material);
    passive_test::put(*screen->textDiametr, c.in.diameter);
    passive_test::put(*screen->textDiameterN, c.in.wires);
    passive_test::put(*screen->textArea, c.in.area);
    passive_test::put(*screen->textAWG, c.in.awg);
    passive_test::put(*screen->textLen, c.in.length);
    passive_test::put(*screen->textVoltage, c.in.voltage);
    passive_test::put(*screen->textCurrent, c.in.current);
    // Entering the AWG mode sets the wire count, leaving it empties the gauge; the AWG text
    // of a case is typed after the mode is applied.
    screen->inputSelector->sendActionsForControlEvents(uikit::ControlEvent::ValueChanged);
    if (c.mode == 2) passive_test::enter(*screen->textAWG, c.in.awg);
    EXPECT_EQ(shown(), c.out);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoltageDropTest,
    ::testing::Values(
        DropCase{"CopperArea",
                 1,
                 0,
                 0,
                 {"", "", "1.5", ""},
                 {"1.382", "1", "1.500000", "", "10", "1.500000", "0.1149", "1.14933", "10.851", "9.58"}},
        DropCase{"AluminiumArea",
                 1,
                 0,
                 1,
                 {"", "", "1.5", ""},
                 {"1.382", "1", "1.500000", "", "10", "1.500000", "0.188", "1.88", "10.12", "15.67"}},
        DropCase{"Awg000",
                 2,
                 0,
                 0,
                 {"", "", "", "000"},
                 {"10.405", "1", "85.030365", "000", "10", "85.030365", "0.002", "0.02028", "11.98", "0.17"}},
        DropCase{"Awg0000",
                 2,
                 0,
                 0,
                 {"", "", "", "0000"},
                 {"11.684", "1", "107.219299", "0000", "10", "107.219299", "0.0016", "0.01608", "11.984", "0.13"}},
        DropCase{"Awg00",
                 2,
                 0,
                 0,
                 {"", "", "", "00"},
                 {"9.2658", "1", "67.430397", "00", "10", "67.430397", "0.0026", "0.02557", "11.974", "0.21"}},
        DropCase{"Awg0",
                 2,
                 0,
                 0,
                 {"", "", "", "0"},
                 {"8.2515", "1", "53.475601", "0", "10", "53.475601", "0.0032", "0.03224", "11.968", "0.27"}},
        DropCase{"AwgHalfIsGaugeZero",
                 2,
                 0,
                 0,
                 {"", "", "", "0.5"},
                 {"8.2515", "1", "53.475601", "0", "10", "53.475601", "0.0032", "0.03224", "11.968", "0.27"}},
        DropCase{"Awg60IsFifty",
                 2,
                 0,
                 0,
                 {"", "", "", "60"},
                 {"0.0251", "1", "0.000495", "50", "10", "0.000495", "348.418", "3484.17", "0", "100"}},
        DropCase{"AwgFractionTruncated",
                 2,
                 0,
                 0,
                 {"", "", "", "7.9"},
                 {"3.6649", "1", "10.549069", "7", "10", "10.549069", "0.0163", "0.16343", "11.837", "1.36"}},
        DropCase{"TwoWiresOfOneMillimetre",
                 0,
                 0,
                 0,
                 {"1", "2", "", ""},
                 {"1", "2", "1.570796", "", "10", "1.570796", "0.1098", "1.09753", "10.902", "9.15"}},
        DropCase{"TwoWiresOfOneInch",
                 0,
                 1,
                 0,
                 {"1", "2", "", ""},
                 {"1", "2", "1.570796", "", "10", "1.570796", "0.0001", "0.00052", "11.999", "0"}},
        DropCase{"WireCountClamped",
                 0,
                 0,
                 0,
                 {"1", "0", "", ""},
                 {"1", "1", "0.785398", "", "10", "0.785398", "0.2195", "2.19506", "9.805", "18.29"}},
        DropCase{"DropAboveSupply",
                 1,
                 0,
                 0,
                 {"", "", "0.01", "", "10", "12", "100"},
                 {"0.1128", "1", "0.010000", "", "10", "0.010000", "17.24", "1724", "0", "100"}},
        DropCase{"ImperialArea",
                 1,
                 1,
                 0,
                 {"", "", "0.002", ""},
                 {"0.0505", "1", "0.002000", "", "10", "0.002000", "0.0407", "0.40724", "11.593", "3.39"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(VoltageDrop, UnitSystemRetitlesAndKeepsTheNumbers) {
    auto screen = passive_test::makeScreen<QRTXVoltageDropDown>("QRTXVoltageDropDown");
    ASSERT_NE(screen, nullptr);
    passive_test::pick(*screen->inputSelector, 1);
    passive_test::put(*screen->textArea, "1.5");
    screen->meterSelector->tapSegment(1);
    EXPECT_EQ(screen->inputSelector->titleForSegmentAtIndex(0), "Diameter, inch");
    EXPECT_EQ(screen->inputSelector->titleForSegmentAtIndex(1), "Area, inch²");
    EXPECT_EQ(screen->labelLenM->text(), "foot");
    EXPECT_EQ(screen->labelAreaMM->text(), "inch²");
    EXPECT_EQ(screen->textLen->text(), "10");  // now 10 feet
    EXPECT_NEAR(screen->len, 3.048, 1e-6);
    EXPECT_EQ(screen->textArea->text(), "1.500000");
    screen->meterSelector->tapSegment(0);
    EXPECT_EQ(screen->inputSelector->titleForSegmentAtIndex(0), "Diameter, mm");
    EXPECT_EQ(screen->labelLenM->text(), "m");
    EXPECT_EQ(screen->labelAreaMM->text(), "mm²");
    EXPECT_NEAR(screen->len, 10, 1e-6);
}

TEST(VoltageDrop, ModesEnableTheirFieldsAndResetTheOthers) {
    auto screen = passive_test::makeScreen<QRTXVoltageDropDown>("QRTXVoltageDropDown");
    ASSERT_NE(screen, nullptr);
    passive_test::put(*screen->textDiameterN, "3");
    screen->inputSelector->tapSegment(2);
    EXPECT_FALSE(screen->textDiametr->isEnabled());
    EXPECT_FALSE(screen->textDiameterN->isEnabled());
    EXPECT_FALSE(screen->textArea->isEnabled());
    EXPECT_TRUE(screen->textAWG->isEnabled());
    EXPECT_EQ(screen->textDiameterN->text(), "1");
    passive_test::enter(*screen->textAWG, "10");
    EXPECT_EQ(screen->textDiametr->text(), "2.5882");
    screen->inputSelector->tapSegment(1);
    EXPECT_EQ(screen->textAWG->text(), "");
    EXPECT_TRUE(screen->textArea->isEnabled());
    EXPECT_FALSE(screen->textDiametr->isEnabled());
    EXPECT_FALSE(screen->textAWG->isEnabled());
    screen->inputSelector->tapSegment(0);
    EXPECT_TRUE(screen->textDiametr->isEnabled());
    EXPECT_TRUE(screen->textDiameterN->isEnabled());
    EXPECT_FALSE(screen->textArea->isEnabled());
}

TEST(VoltageDrop, AwgTableFollowsTheGaugeRule) {
    // 0.127 mm × 92^((36 − n) / 39) to four decimals, "000" listed as 10.405.
    for (int32_t gauge = -3; gauge <= 50; ++gauge) {
        const double rule = std::round(0.127 * std::pow(92.0, (36.0 - gauge) / 39.0) * 1e4) / 1e4;
        const double expected = gauge == -2 ? 10.405 : rule;
        EXPECT_NEAR(QRTXVoltageDropDown::awgDiameter(gauge) * 1000, expected, 1e-9) << gauge;
    }
    EXPECT_EQ(QRTXVoltageDropDown::awgDiameter(-4), 0);
    EXPECT_EQ(QRTXVoltageDropDown::awgDiameter(51), 0);
}

TEST(VoltageDrop, OpensWithTheSceneValues) {
    auto screen = passive_test::makeScreen<QRTXVoltageDropDown>("QRTXVoltageDropDown");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->labelROut->text(), "0.2195");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

}  // namespace
