#include "calculators/active/qrtx_ne555_1.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/graphics/color.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::enter;
using passive_test::parameterAlerts;
using passive_test::put;
using passive_test::Shown;
using passive_test::Typed;

const std::string kRange = "Result is out of right range (1kΩ ÷ 10MΩ) for this configuration!";
const std::string kBelowHalf = "Duty Cycle can't be lower than 50.1% in this configuration!";
const std::string kFrequencyCeiling = "Frequerency (f) can't be greater than 500 kHz";
const std::string kFrequencyFloor = "Frequerency (f) can't be lower than 0.1 Hz";
const std::string kC1Ceiling = "C1 can't be greater than 470µF";

class Astable : public passive_test::ScreenTest<QRTXNE555_1> {
protected:
    Astable() : ScreenTest("QRTXNE555_1") {}

    void typeParts(const Typed& r1, const Typed& r2, const Typed& c1) {
        passive_test::type(*screen->textEditR1, *screen->segmentR1, r1);
        passive_test::type(*screen->textEditR2, *screen->segmentR2, r2);
        passive_test::type(*screen->textEditC1, *screen->segmentC1, c1);
    }
    void typeFrequency(const Typed& f) { passive_test::type(*screen->textEditFreq, *screen->segmentFreq, f); }
    // The diode's state without the switch's action.
    void setDiode(bool on) { screen->switchDutyCycle->setOn(on); }
    void clearAlerts() { uikit::AlertView::discardAllForTesting(); }

    Shown shownR1() const { return passive_test::shown(*screen->textEditR1, *screen->segmentR1, *screen->labelR1Mult); }
    Shown shownR2() const { return passive_test::shown(*screen->textEditR2, *screen->segmentR2, *screen->labelR2Mult); }
    Shown shownC1() const { return passive_test::shown(*screen->textEditC1, *screen->segmentC1, *screen->labelC1Mult); }
    Shown shownF() const {
        return passive_test::shown(*screen->textEditFreq, *screen->segmentFreq, *screen->labelFreqMult);
    }
    bool resistorsRed() const {
        const bool r1 = screen->textEditR1->textColor() == graphics::Color::redColor();
        EXPECT_EQ(r1, screen->textEditR2->textColor() == graphics::Color::redColor());
        return r1;
    }
};

struct ForwardCase {
    const char* name;
    bool diode;
    Typed r1, r2, c1;
    Shown shownF;
    std::string shownDuty;
    std::vector<std::string> alerts;
    friend void PrintTo(const ForwardCase& c, std::ostream* out) { *out << c.name; }
};

class AstableForward : public Astable, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(AstableForward, FrequencyAndDutyCycleFromTheParts) {
    const ForwardCase& c = GetParam();
    setDiode(c.diode);
    typeParts(c.r1, c.r2, c.c1);
    enter(*screen->textEditR1, c.r1.text);
    EXPECT_EQ(shownF(), c.shownF);
    EXPECT_EQ(screen->textEditDutyCycle->text(), c.shownDuty);
    EXPECT_EQ(parameterAlerts(), c.alerts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AstableForward,
    ::testing::Values(
        ForwardCase{"Diode", true, {"10", 0}, {"10", 0}, {"10", 1}, {"7.143", 1, "kHz"}, "50", {}},
        ForwardCase{"NoDiode", false, {"10", 0}, {"10", 0}, {"10", 1}, {"4.762", 1, "kHz"}, "66.667", {}},
        // The parser lifts a typed 10 MΩ and 470 µF a hair over their limits.
        ForwardCase{
            "Slowest",
            false,
            {"10", 1},
            {"10", 1},
            {"470", 2},
            {"0", 0, "Hz"},
            "66.667",
            {"R1 can't be greater than 10MΩ", "R2 can't be greater than 10MΩ", "C1 can't be greater than 470µF"}},
        ForwardCase{"FastestInKilohertz", true, {"1", 0}, {"1", 0}, {"1", 0}, {"714286", 1, "kHz"}, "50", {}},
        ForwardCase{"PartsBelowTheirFloors",
                    true,
                    {"0.5", 0},
                    {"", 0},
                    {"0", 0},
                    {"714286", 1, "kHz"},
                    "50",
                    {"R1 can't be lower than 1kΩ", "R2 can't be lower than 1kΩ", "C1 can't be lower than 1pF"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Astable, ForwardSetsTheSlider) {
    setDiode(false);
    typeParts({"10", 0}, {"10", 0}, {"10", 1});
    enter(*screen->textEditR2, "10");
    EXPECT_NEAR(screen->sliderDutyCycle->value(), 0.66667, 1e-6);
}

// R1 and R2 are shown in kΩ, the first segment of their multipliers, in every case.
struct ReverseCase {
    const char* name;
    bool diode;
    double slider;
    Typed f, c1;
    std::string shownR1InKiloohms, shownR2InKiloohms;
    Shown shownF;
    bool red;
    std::vector<std::string> alerts;
    friend void PrintTo(const ReverseCase& c, std::ostream* out) { *out << c.name; }
};

class AstableReverse : public Astable, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(AstableReverse, ResistorsFromFrequencyAndTheSlider) {
    const ReverseCase& c = GetParam();
    setDiode(c.diode);
    screen->sliderDutyCycle->setValue(c.slider);
    typeFrequency(c.f);
    passive_test::type(*screen->textEditC1, *screen->segmentC1, c.c1);
    clearAlerts();
    enter(*screen->textEditFreq, c.f.text);
    EXPECT_EQ(shownR1(), (Shown{c.shownR1InKiloohms, 0, "kΩ"}));
    EXPECT_EQ(shownR2(), (Shown{c.shownR2InKiloohms, 0, "kΩ"}));
    EXPECT_EQ(shownF(), c.shownF);
    EXPECT_EQ(resistorsRed(), c.red);
    EXPECT_EQ(parameterAlerts(), c.alerts);
}

const ReverseCase kReverseCases[] = {
    {"HalfWithDiode", true, 0.5, {"1", 1}, {"100", 1}, "7.143", "7.143", {"1", 1, "kHz"}, false, {}},
    {"ThreeQuartersNoDiode", false, 0.75, {"1", 1}, {"100", 1}, "7.143", "3.571", {"1", 1, "kHz"}, false, {}},
    {"FiveHundredKilohertzPasses", true, 0.5, {"500", 1}, {"1", 1}, "1.429", "1.429", {"500", 1, "kHz"}, false, {}},
    {"SixHundredKilohertz",
     true,
     0.5,
     {"600", 1},
     {"1", 1},
     "1.429",
     "1.429",
     {"500", 1, "kHz"},
     false,
     {kFrequencyCeiling}},
    {"TooSlow", true, 0.5, {"0.05", 0}, {"100", 2}, "71.429", "71.429", {"0.1", 0, "Hz"}, false, {kFrequencyFloor}},
    {"OneMillifarad", true, 0.5, {"1", 0}, {"1000", 2}, "1.52", "1.52", {"1", 0, "Hz"}, false, {kC1Ceiling}},
    {"SliderBelowHalfNoDiode",
     false,
     0.3,
     {"1", 1},
     {"10", 1},
     "0.286",
     "71.286",
     {"1", 1, "kHz"},
     true,
     {kBelowHalf, kRange}},
    // With the diode a duty cycle of exactly 0 stands for the smallest one: finite, red.
    {"SliderAtZeroWithDiode", true, 0, {"1", 1}, {"10", 1}, "0.143", "142.714", {"1", 1, "kHz"}, true, {kRange}},
    {"SliderAtOneWithDiode", true, 1, {"1", 1}, {"10", 1}, "142.857", "0", {"1", 1, "kHz"}, true, {kRange}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AstableReverse, ::testing::ValuesIn(kReverseCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Astable, TypedDutyCycleBelowHalfWithoutTheDiode) {
    setDiode(false);
    typeFrequency({"1", 1});
    passive_test::type(*screen->textEditC1, *screen->segmentC1, {"10", 1});
    clearAlerts();
    enter(*screen->textEditDutyCycle, "30");
    EXPECT_EQ(screen->textEditDutyCycle->text(), "50.1");
    EXPECT_EQ(shownR1(), (Shown{"0.286", 0, "kΩ"}));
    EXPECT_EQ(shownR2(), (Shown{"71.286", 0, "kΩ"}));
    EXPECT_TRUE(resistorsRed());
    EXPECT_EQ(parameterAlerts(), (std::vector<std::string>{kBelowHalf, kRange}));
}

TEST_F(Astable, TypedDutyCycleLimits) {
    for (const auto& [typed, shown, alert] :
         {std::tuple{"0", "0.1", "Duty Cycle can't be lower than 0.1% in this configuration!"},
          std::tuple{"100", "99.9", "Duty Cycle can't be greater than 99.9% in this configuration!"}}) {
        clearAlerts();
        enter(*screen->textEditDutyCycle, typed);
        EXPECT_EQ(screen->textEditDutyCycle->text(), shown);
        const std::vector<std::string> alerts = parameterAlerts();
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(alerts.front(), alert);
    }
}

TEST_F(Astable, EditingC1AsksWhichSideToCompute) {
    typeFrequency({"1", 1});
    const std::string r1Before = screen->textEditR1->text(), fBefore = screen->textEditFreq->text();
    passive_test::type(*screen->textEditC1, *screen->segmentC1, {"100", 1});
    clearAlerts();
    enter(*screen->textEditC1, "100");
    auto pending = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->title(), "Select goal");
    EXPECT_EQ(pending[0]->message(), "Which parameter do You want to compute?");
    ASSERT_EQ(pending[0]->numberOfButtons(), 2u);
    EXPECT_EQ(pending[0]->buttonTitleAtIndex(0), "R1, R2");
    EXPECT_EQ(pending[0]->buttonTitleAtIndex(1), "f");
    EXPECT_EQ(screen->textEditR1->text(), r1Before);
    EXPECT_EQ(screen->textEditFreq->text(), fBefore);

    // "R1, R2" keeps f and the duty cycle (0.5) and computes the resistors.
    pending[0]->pressButton(0);
    EXPECT_EQ(shownR1(), (Shown{"7.143", 0, "kΩ"}));
    EXPECT_EQ(shownF(), (Shown{"1", 1, "kHz"}));

    // "f" keeps the resistors and computes f.
    passive_test::type(*screen->textEditR1, *screen->segmentR1, {"10", 0});
    passive_test::type(*screen->textEditR2, *screen->segmentR2, {"10", 0});
    passive_test::type(*screen->textEditC1, *screen->segmentC1, {"10", 1});
    clearAlerts();
    enter(*screen->textEditC1, "10");
    pending = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    pending[0]->pressButton(1);
    EXPECT_EQ(shownF(), (Shown{"7.143", 1, "kHz"}));
}

TEST_F(Astable, SwitchingTheDiodeOff) {
    screen->sliderDutyCycle->setValue(0.3);
    screen->switchDutyCycle->toggle();
    EXPECT_FALSE(screen->switchDutyCycle->isOn());
    EXPECT_FLOAT_EQ(static_cast<float>(screen->sliderDutyCycle->value()), 0.501f);
    EXPECT_TRUE(screen->imageDiode->isHidden());
    EXPECT_EQ(screen->labelTitleDutyCycle->text(), "Astable with Duty Cycle 50-100%");
    EXPECT_EQ(screen->textEditDutyCycle->text(), "50.1");
    // The slider's floor, a hair below 0.501 in single precision, passes the reverse test.
    EXPECT_TRUE(parameterAlerts().empty());
    screen->switchDutyCycle->toggle();
    EXPECT_FALSE(screen->imageDiode->isHidden());
    EXPECT_EQ(screen->labelTitleDutyCycle->text(), "Astable with Duty Cycle 0-100%");
}

TEST_F(Astable, SliderHeldAboveHalfWithoutTheDiode) {
    setDiode(false);
    screen->sliderDutyCycle->slideTo(0.2);
    EXPECT_FLOAT_EQ(static_cast<float>(screen->sliderDutyCycle->value()), 0.501f);
    EXPECT_EQ(screen->textEditDutyCycle->text(), "50.1");
    // Neither the floor nor the range alert: the slider computes quietly.
    EXPECT_TRUE(parameterAlerts().empty());
}

TEST_F(Astable, SnapToE24) {
    typeParts({"4.75", 0}, {"9.3", 0}, {"4.9", 1});
    screen->nominazeE24(nullptr);
    EXPECT_EQ(shownR1(), (Shown{"4.7", 0, "kΩ"}));
    EXPECT_EQ(shownR2(), (Shown{"9.1", 0, "kΩ"}));
    EXPECT_EQ(shownC1(), (Shown{"5.1", 1, "nF"}));
    clearAlerts();
    typeParts({"0.9", 0}, {"10", 0}, {"10", 1});
    screen->nominazeE24(nullptr);
    EXPECT_EQ(shownR1(), (Shown{"1", 0, "kΩ"}));
    EXPECT_EQ(parameterAlerts(), std::vector<std::string>{"R1 can't be lower than 1kΩ"});
}

TEST_F(Astable, HighTagsAndUnknownTypesComputeNothing) {
    const std::string f = screen->textEditFreq->text();
    put(*screen->textEditR1, "100");
    screen->textEditR1->setTag(7);
    screen->textEditR1->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
    screen->interfaceCalc(2);
    screen->interfaceCalc(-1);
    EXPECT_EQ(screen->textEditFreq->text(), f);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

TEST(AstableInertView, PaintsBlack) {
    QRTXNE555_1D view({0, 0, 10, 10});
    EXPECT_EQ(view.backgroundColor(), graphics::Color::black());
}

}  // namespace
