#include "calculators/passive/qrtx_voltage_divider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;

const std::string kRlAdvice = "Recomended that RL (load) will be much more than R2";
const std::string kRlZero = "RL (load) can't be ZERO";
const std::string kLoadOff = "Can't compute R2 because RL (load) is too small in this case.\nLoad will be off";
const std::string kVoAtVi = "Vo (output) must be lower than Vi (input)";
const std::string kRatioHigh = "Ratio can't be more or equal 1";
const std::string kRatioLow = "Ratio can't be less or equal 0";

constexpr int64_t kOhm = 0, kKiloOhm = 1;
constexpr int64_t kVolt = 1;

class VoltageDividerTest : public passive_test::ScreenTest<QRTXVoltageDivider> {
protected:
    VoltageDividerTest() : ScreenTest("QRTXVoltageDivider") {}

    // Vi, R1 and R2 typed without recomputing; the next action reads them.
    void circuit(const std::string& vi, const std::string& r1, int64_t r1Segment, const std::string& r2,
                 int64_t r2Segment) {
        passive_test::put(*screen->textEditVi, vi);
        passive_test::pick(*screen->segmentViMult, kVolt);
        passive_test::put(*screen->textEditR1, r1);
        passive_test::pick(*screen->segmentR1Mult, r1Segment);
        passive_test::put(*screen->textEditR2, r2);
        passive_test::pick(*screen->segmentR2Mult, r2Segment);
    }
    // Switches the load as the user does, with RL typed first; alerts of that computation go.
    void load(bool on, const std::string& rl = "1", int64_t segment = kKiloOhm) {
        passive_test::put(*screen->textEditRL, rl);
        passive_test::pick(*screen->segmentRlMult, segment);
        if (screen->switchLoad->isOn() != on) screen->switchLoad->toggle();
        uikit::AlertView::discardAllForTesting();
    }
    // Ends editing a field; answers the goal-choice alert it raised, if any.
    std::shared_ptr<uikit::AlertView> edit(uikit::TextField& field, const std::string& text) {
        uikit::AlertView::discardAllForTesting();
        passive_test::enter(field, text);
        const auto pending = uikit::AlertView::pendingAlerts();
        return pending.empty() ? nullptr : pending.front();
    }
    void press(const std::shared_ptr<uikit::AlertView>& alert, int64_t index) {
        ASSERT_NE(alert, nullptr);
        alert->pressButton(index);
    }

    Shown vi() const {
        return {screen->textEditVi->text(), screen->segmentViMult->selectedSegmentIndex(), screen->labelViMult->text()};
    }
    Shown vo() const {
        return {screen->textEditVo->text(), screen->segmentVoMult->selectedSegmentIndex(), screen->labelVoMult->text()};
    }
    Shown r1() const {
        return {screen->textEditR1->text(), screen->segmentR1Mult->selectedSegmentIndex(), screen->labelR1Mult->text()};
    }
    Shown r2() const {
        return {screen->textEditR2->text(), screen->segmentR2Mult->selectedSegmentIndex(), screen->labelR2Mult->text()};
    }
    Shown rl() const {
        return {screen->textEditRL->text(), screen->segmentRlMult->selectedSegmentIndex(), screen->labelRlMult->text()};
    }
};

TEST_F(VoltageDividerTest, OpensWithRatioAndOutputOfItsInitialTexts) {
    EXPECT_EQ(screen->textEditRatio->text(), "0.5");
    EXPECT_EQ(vo(), (Shown{"5", kVolt, "V"}));
    EXPECT_FLOAT_EQ(screen->sliderRatio->value(), 0.5f);
    EXPECT_FALSE(screen->switchLoad->isOn());
    EXPECT_TRUE(screen->labelPload->isHidden());
    EXPECT_TRUE(screen->imageRload->isHidden());
}

TEST_F(VoltageDividerTest, UnloadedDividerShowsRatioOutputAndPowers) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    edit(*screen->textEditR1, "1");
    EXPECT_EQ(screen->textEditRatio->text(), "0.5");
    EXPECT_EQ(vo(), (Shown{"5", kVolt, "V"}));
    EXPECT_EQ(screen->labelPd2->text(), "Pd2 = 25 mW");
    EXPECT_EQ(screen->labelPd1->text(), "Pd1 = 25 mW");
    EXPECT_EQ(screen->labelPdsum->text(), "Pdsum = 50 mW");
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

TEST_F(VoltageDividerTest, LoadOfTheSizeOfR2IsComputedWithAdvice) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1");
    EXPECT_FALSE(screen->labelPload->isHidden());
    EXPECT_FALSE(screen->imageRload->isHidden());
    EXPECT_TRUE(screen->textEditRL->isEnabled());
    edit(*screen->textEditR1, "1");
    EXPECT_EQ(screen->textEditRatio->text(), "0.333");
    EXPECT_EQ(vo(), (Shown{"3.333", kVolt, "V"}));
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kRlAdvice}));
    EXPECT_EQ(screen->labelPload->text(), "Pload = 11.11 mW");
}

TEST_F(VoltageDividerTest, ZeroLoadBecomesTenTimesR2WithoutAdvice) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1");
    edit(*screen->textEditRL, "0");
    EXPECT_EQ(rl(), (Shown{"10", kKiloOhm, "kΩ"}));
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kRlZero}));
}

TEST_F(VoltageDividerTest, ZeroLoadWhileSwitchedOffIsAcceptedAndItsPowerNotShown) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(false);
    // The RL field is disabled while the load is off, so no one can type there; the zero is
    // set as the storyboard or an earlier state would leave it, and the edit's end sent.
    uikit::AlertView::discardAllForTesting();
    screen->textEditRL->setText("0");
    screen->textEditRL->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
    EXPECT_EQ(rl(), (Shown{"0", kOhm, "Ω"}));
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
    EXPECT_EQ(vo(), (Shown{"5", kVolt, "V"}));
    // Vo² / 0 has no finite value: the hidden label holds nothing rather than "inf".
    EXPECT_EQ(screen->labelPload->text(), "");
}

TEST_F(VoltageDividerTest, HalfAWattIsShownInMilliwatts) {
    circuit("10", "50", kOhm, "50", kOhm);
    edit(*screen->textEditR1, "50");
    EXPECT_EQ(screen->labelPd2->text(), "Pd2 = 500 mW");
    EXPECT_EQ(screen->labelPdsum->text(), "Pdsum = 1 W");
}

// The goal-choice alerts: what each button computes, from Vi 10 V and R1 = R2 = 1 kΩ without
// load, with Vo typed 2 V or the ratio typed 0.2. A case names what differs from that circuit;
// every row is checked, the unchanged ones too.
struct GoalChoiceCase {
    const char* name;
    bool fromRatio = false;  // "(Ratio) Select goal" instead of "(V) Select goal"
    int64_t button;
    Shown vi{"10", kVolt, "V"}, vo{"2", kVolt, "V"}, r1{"1", kKiloOhm, "kΩ"}, r2{"1", kKiloOhm, "kΩ"};
    std::string ratio = "0.2";
    friend void PrintTo(const GoalChoiceCase& c, std::ostream* out) { *out << c.name; }
};

class VoltageDividerGoalChoiceTest : public VoltageDividerTest, public ::testing::WithParamInterface<GoalChoiceCase> {};

TEST_P(VoltageDividerGoalChoiceTest, ButtonComputesItsQuantity) {
    const GoalChoiceCase& c = GetParam();
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(false);
    passive_test::pick(*screen->segmentVoMult, kVolt);
    const auto alert = c.fromRatio ? edit(*screen->textEditRatio, "0.2") : edit(*screen->textEditVo, "2");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), c.fromRatio ? "(Ratio) Select goal" : "(V) Select goal");
    EXPECT_EQ(alert->message(), "Which parameter do You want to Compute?");
    // Nothing is computed before a button is pressed.
    EXPECT_EQ(r1(), (Shown{"1", kKiloOhm, "kΩ"}));
    EXPECT_EQ(r2(), (Shown{"1", kKiloOhm, "kΩ"}));

    press(alert, c.button);
    EXPECT_EQ(vi(), c.vi);
    EXPECT_EQ(vo(), c.vo);
    EXPECT_EQ(r1(), c.r1);
    EXPECT_EQ(r2(), c.r2);
    EXPECT_EQ(screen->textEditRatio->text(), c.ratio);
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

const GoalChoiceCase kGoalChoiceCases[] = {
    {.name = "ViFromVo", .button = 0, .vi = {"4", kVolt, "V"}, .ratio = "0.5"},
    {.name = "R1FromVo", .button = 1, .r1 = {"4", kKiloOhm, "kΩ"}},
    {.name = "R2FromVo", .button = 2, .r2 = {"250", kOhm, "Ω"}},
    {.name = "ConstantSumFromVo", .button = 3, .r1 = {"1.6", kKiloOhm, "kΩ"}, .r2 = {"400", kOhm, "Ω"}},
    {.name = "ConstantSumFromRatioIsTheCancelButton",
     .fromRatio = true,
     .button = 0,
     .r1 = {"1.6", kKiloOhm, "kΩ"},
     .r2 = {"400", kOhm, "Ω"}},
    {.name = "R1FromRatio", .fromRatio = true, .button = 1, .r1 = {"4", kKiloOhm, "kΩ"}},
    {.name = "R2FromRatio", .fromRatio = true, .button = 2, .r2 = {"250", kOhm, "Ω"}},
};

INSTANTIATE_TEST_SUITE_P(Buttons, VoltageDividerGoalChoiceTest, ::testing::ValuesIn(kGoalChoiceCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(VoltageDividerTest, GoalChoiceButtonsNameTheQuantities) {
    const auto voltage = edit(*screen->textEditVo, "2");
    ASSERT_NE(voltage, nullptr);
    ASSERT_EQ(voltage->numberOfButtons(), 4u);
    EXPECT_EQ(voltage->cancelButtonIndex(), 0);
    EXPECT_EQ(voltage->buttonTitleAtIndex(0), "Vi (input)");
    EXPECT_EQ(voltage->buttonTitleAtIndex(1), "R1");
    EXPECT_EQ(voltage->buttonTitleAtIndex(2), "R2 (RL could be off)");
    EXPECT_EQ(voltage->buttonTitleAtIndex(3), "R1,R2 (const R1+R2)");
    const auto ratio = edit(*screen->textEditRatio, "0.2");
    ASSERT_NE(ratio, nullptr);
    ASSERT_EQ(ratio->numberOfButtons(), 3u);
    EXPECT_EQ(ratio->buttonTitleAtIndex(0), "R1,R2 (const R1+R2)");
    EXPECT_EQ(ratio->buttonTitleAtIndex(1), "R1");
    EXPECT_EQ(ratio->buttonTitleAtIndex(2), "R2 (RL could be off)");
}

TEST_F(VoltageDividerTest, ClosingAParameterAlertComputesNothing) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    edit(*screen->textEditR1, "0");
    auto alerts = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    passive_test::put(*screen->textEditR2, "5");
    alerts.front()->pressButton(0);
    EXPECT_EQ(screen->textEditR2->text(), "5");  // not read again
}

TEST_F(VoltageDividerTest, LoadedR2IsTheParallelPartner) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1");
    press(edit(*screen->textEditVo, "2"), 2);
    EXPECT_EQ(r2(), (Shown{"333.333", kOhm, "Ω"}));
    EXPECT_TRUE(screen->switchLoad->isOn());
    // RL was compared with the R2 before this computation (1 kΩ).
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kRlAdvice}));
}

TEST_F(VoltageDividerTest, TooSmallLoadSwitchesItOff) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1");
    press(edit(*screen->textEditVo, "6"), 2);
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kRlAdvice, kLoadOff}));
    EXPECT_FALSE(screen->switchLoad->isOn());
    EXPECT_FALSE(screen->textEditRL->isEnabled());
    EXPECT_EQ(screen->textEditRL->textColor(), graphics::Color::gray());
    EXPECT_FALSE(screen->segmentRlMult->isEnabled());
    EXPECT_EQ(screen->labelRlMult->textColor(), graphics::Color::gray());
    EXPECT_TRUE(screen->labelPload->isHidden());
    EXPECT_TRUE(screen->imageRload->isHidden());
    EXPECT_EQ(r2(), (Shown{"1.5", kKiloOhm, "kΩ"}));
}

TEST_F(VoltageDividerTest, AdviceComparesRlWithThePreviousR2) {
    circuit("10", "1", kKiloOhm, "50", kOhm);
    load(true, "1");
    edit(*screen->textEditR2, "50");
    ASSERT_TRUE(passive_test::parameterAlerts().empty());
    passive_test::pick(*screen->segmentVoMult, kVolt);  // Vo is shown in mV now
    press(edit(*screen->textEditVo, "2"), 2);
    EXPECT_EQ(r2(), (Shown{"333.333", kOhm, "Ω"}));  // above RL / 10 now
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

TEST_F(VoltageDividerTest, OutputAtTheInputIsLoweredOnlyWhenResistorsAreComputed) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    passive_test::pick(*screen->segmentVoMult, kVolt);
    press(edit(*screen->textEditVo, "10"), 1);
    EXPECT_EQ(vo(), (Shown{"9.9", kVolt, "V"}));
    EXPECT_EQ(screen->textEditRatio->text(), "0.99");
    EXPECT_EQ(r1(), (Shown{"10.101", kOhm, "Ω"}));
    EXPECT_EQ(passive_test::parameterAlerts(), (std::vector<std::string>{kVoAtVi}));

    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    press(edit(*screen->textEditVo, "10"), 0);
    EXPECT_EQ(vo(), (Shown{"10", kVolt, "V"}));
    EXPECT_EQ(vi(), (Shown{"20", kVolt, "V"}));
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

struct RatioCase {
    const char* name;
    const char* typed;
    std::string shown;
    std::vector<std::string> alerts;
    friend void PrintTo(const RatioCase& c, std::ostream* out) { *out << c.name; }
};

class VoltageDividerRatioLimitTest : public VoltageDividerTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(VoltageDividerRatioLimitTest, TypedRatioIsKeptBetweenItsLimits) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    press(edit(*screen->textEditRatio, GetParam().typed), 1);
    EXPECT_EQ(screen->textEditRatio->text(), GetParam().shown);
    EXPECT_EQ(passive_test::parameterAlerts(), GetParam().alerts);
}

// A ratio typed exactly at 0.999 reads just above it and is lowered with the alert.
INSTANTIATE_TEST_SUITE_P(Limits, VoltageDividerRatioLimitTest,
                         ::testing::Values(RatioCase{"One", "1", "0.999", {kRatioHigh}},
                                           RatioCase{"Zero", "0", "0.001", {kRatioLow}},
                                           RatioCase{"ExactlyTheUpperLimit", "0.999", "0.999", {kRatioHigh}},
                                           RatioCase{"ExactlyTheLowerLimit", "0.001", "0.001", {}},
                                           RatioCase{"AQuarter", "0.25", "0.25", {}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(VoltageDividerTest, SliderKeepsTheSumAndNeverAdvises) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1");
    screen->sliderRatio->slideTo(0.25);
    EXPECT_EQ(screen->textEditRatio->text(), "0.25");
    EXPECT_EQ(vo(), (Shown{"2.5", kVolt, "V"}));
    EXPECT_NEAR(screen->r1 + screen->r2, 2000, 1e-5);  // each read 1 kΩ lifted
    const double lower = screen->r2 * screen->rl / (screen->r2 + screen->rl);
    EXPECT_NEAR(lower / (lower + screen->r1), 0.25, 1e-9);
    EXPECT_TRUE(passive_test::parameterAlerts().empty());
}

TEST_F(VoltageDividerTest, LargeLoadKeepsTheSumPrecisely) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(true, "1000", 2);  // 1 GΩ against 2 kΩ
    press(edit(*screen->textEditRatio, "0.2"), 0);
    EXPECT_NEAR(screen->r1 + screen->r2, 2000, 1e-5);  // each read 1 kΩ lifted
    EXPECT_EQ(r2(), (Shown{"400", kOhm, "Ω"}));
}

TEST_F(VoltageDividerTest, NearestE24SnapsBothResistorsButLeavesTinyOnes) {
    circuit("10", "0.05", kOhm, "48", kOhm);
    screen->view();
    uikit::AlertView::discardAllForTesting();
    screen->nominazeE24(nullptr);
    EXPECT_EQ(r1(), (Shown{"0.05", kOhm, "Ω"}));
    EXPECT_EQ(r2(), (Shown{"47", kOhm, "Ω"}));
    EXPECT_EQ(screen->textEditRatio->text(), "0.999");
    EXPECT_EQ(vo(), (Shown{"9.989", kVolt, "V"}));
}

TEST_F(VoltageDividerTest, NoScreenTextEverShowsInfOrNan) {
    circuit("10", "1", kKiloOhm, "1", kKiloOhm);
    load(false, "0", kOhm);
    for (int64_t button = 0; button < 4; ++button) {
        press(edit(*screen->textEditVo, "0"), button);
        for (const auto* label :
             {screen->labelPd1.get(), screen->labelPd2.get(), screen->labelPdsum.get(), screen->labelPload.get()}) {
            EXPECT_EQ(label->text().find("inf"), std::string::npos) << label->text();
            EXPECT_EQ(label->text().find("nan"), std::string::npos) << label->text();
        }
        for (const auto* field : {screen->textEditR1.get(), screen->textEditR2.get(), screen->textEditVi.get(),
                                  screen->textEditVo.get(), screen->textEditRatio.get()}) {
            EXPECT_EQ(field->text().find("inf"), std::string::npos) << field->text();
            EXPECT_EQ(field->text().find("nan"), std::string::npos) << field->text();
        }
    }
}

}  // namespace
