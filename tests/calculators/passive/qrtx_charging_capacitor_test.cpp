#include "calculators/passive/qrtx_charging_capacitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;

constexpr int64_t kOhm = 0, kKiloOhm = 1;
constexpr int64_t kPico = 0, kMicroFarad = 2, kMilliFarad = 3;
constexpr int64_t kMilliVolt = 0, kVolt = 1;
constexpr int64_t kNano = 0, kMicro = 1, kMilli = 2, kSecond = 3;

// What the user does after typing R 1 kΩ, C 1 µF, V 10 V, τ 1 ms and tx 1 ms.
enum class Step { EditR, EditC, EditV, EditTx, EditCp, Slide, TauThenC, TauThenR, EmptyTauThenR };

// Every field and label of the screen after the step.
struct Outcome {
    Shown r, c, v, tau, tx;
    std::string cp, imax, qmax, itx, qtx;
};

struct ChargeCase {
    const char* name;
    friend void PrintTo(const ChargeCase& c, std::ostream* out) { *out << c.name; }
    Step step;
    std::string text;  // typed into the field of the step (τ for the goal choice)
    double slider;     // for Slide
    Outcome shown;
    std::vector<std::string> alerts;
};

class ChargingCapacitorTest : public passive_test::ScreenTest<QRTXChargingCapacitor> {
protected:
    ChargingCapacitorTest() : ScreenTest("QRTXChargingCapacitor") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
        typeCircuit();
    }

    void typeCircuit() {
        passive_test::type(*screen->textEditR, *screen->segmentR, {"1", kKiloOhm});
        passive_test::type(*screen->textEditC, *screen->segmentC, {"1", kMicroFarad});
        passive_test::type(*screen->textEditV, *screen->segmentV, {"10", kVolt});
        passive_test::type(*screen->textEditT, *screen->segmentT, {"1", kMilli});
        passive_test::type(*screen->textEditTx, *screen->segmentTx, {"1", kMilli});
        passive_test::put(*screen->textEditCp, "63.21");
    }
    // Ends editing τ and answers the goal-choice alert with one of its buttons.
    void chooseFromTau(const std::string& tau, int64_t button) {
        passive_test::enter(*screen->textEditT, tau);
        const auto pending = uikit::AlertView::pendingAlerts();
        ASSERT_EQ(pending.size(), 1u);
        pending.front()->pressButton(button);
    }

    Shown r() const { return passive_test::shown(*screen->textEditR, *screen->segmentR, *screen->labelRm); }
    Shown c() const { return passive_test::shown(*screen->textEditC, *screen->segmentC, *screen->labelCm); }
    Shown v() const { return passive_test::shown(*screen->textEditV, *screen->segmentV, *screen->labelVm); }
    Shown tau() const { return passive_test::shown(*screen->textEditT, *screen->segmentT, *screen->labelTm); }
    Shown tx() const { return passive_test::shown(*screen->textEditTx, *screen->segmentTx, *screen->labelTxm); }
};

class ChargingCapacitorCaseTest : public ChargingCapacitorTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargingCapacitorCaseTest, ComputesAndShows) {
    const ChargeCase& k = GetParam();
    switch (k.step) {
        case Step::EditR: passive_test::enter(*screen->textEditR, k.text); break;
        case Step::EditC: passive_test::enter(*screen->textEditC, k.text); break;
        case Step::EditV: passive_test::enter(*screen->textEditV, k.text); break;
        case Step::EditTx: passive_test::enter(*screen->textEditTx, k.text); break;
        case Step::EditCp: passive_test::enter(*screen->textEditCp, k.text); break;
        case Step::Slide: screen->sliderCp->slideTo(k.slider); break;
        case Step::TauThenC: chooseFromTau(k.text, 0); break;
        case Step::TauThenR: chooseFromTau(k.text, 1); break;
        case Step::EmptyTauThenR:
            passive_test::put(*screen->textEditT, "");
            passive_test::enter(*screen->textEditR, k.text);
            break;
    }
    EXPECT_EQ(r(), k.shown.r);
    EXPECT_EQ(c(), k.shown.c);
    EXPECT_EQ(v(), k.shown.v);
    EXPECT_EQ(tau(), k.shown.tau);
    EXPECT_EQ(tx(), k.shown.tx);
    EXPECT_EQ(screen->textEditCp->text(), k.shown.cp);
    EXPECT_EQ(screen->labelImax->text(), k.shown.imax);
    EXPECT_EQ(screen->labelQmax->text(), k.shown.qmax);
    EXPECT_EQ(screen->labelItx->text(), k.shown.itx);
    EXPECT_EQ(screen->labelQtx->text(), k.shown.qtx);
    EXPECT_EQ(passive_test::parameterAlerts(), k.alerts);
}

const Shown k1kOhm{"1", kKiloOhm, "kΩ"};
const Shown k1uF{"1", kMicroFarad, "µF"};
const Shown k10V{"10", kVolt, "V"};
const Shown k1ms{"1", kMilli, "ms"};
// The circuit as typed, one time constant after the start.
const Outcome kAfterOneTau{
    k1kOhm, k1uF, k10V, k1ms, k1ms, "63.21", "10 mA", "10 µC", "I (tx) = 3.679 mA", "Q (tx) = 6.321 µC"};

// The charge at tx is the charged fraction cp of C·V: 6.321 µC after one time constant. A
// peak current just below 1 nA (R read a little above 1 kΩ) shows as 1000 pA.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargingCapacitorCaseTest,
    ::testing::Values(
        ChargeCase{"OneTimeConstant", Step::EditR, "1", 0, kAfterOneTau, {}},
        ChargeCase{"SliderAtHalf",
                   Step::Slide,
                   "",
                   0.5,
                   {k1kOhm,
                    k1uF,
                    k10V,
                    k1ms,
                    {"693.147", kMicro, "µs"},
                    "50",
                    "10 mA",
                    "10 µC",
                    "I (tx) = 5 mA",
                    "Q (tx) = 5 µC"},
                   {}},
        ChargeCase{"TauGivesC",
                   Step::TauThenC,
                   "2",
                   0,
                   {k1kOhm,
                    {"2", kMicroFarad, "µF"},
                    k10V,
                    {"2", kMilli, "ms"},
                    k1ms,
                    "39.35",
                    "10 mA",
                    "20 µC",
                    "I (tx) = 6.065 mA",
                    "Q (tx) = 7.869 µC"},
                   {}},
        ChargeCase{"TauGivesR",
                   Step::TauThenR,
                   "2",
                   0,
                   {{"2", kKiloOhm, "kΩ"},
                    k1uF,
                    k10V,
                    {"2", kMilli, "ms"},
                    k1ms,
                    "39.35",
                    "5 mA",
                    "10 µC",
                    "I (tx) = 3.033 mA",
                    "Q (tx) = 3.935 µC"},
                   {}},
        ChargeCase{"FractionAtItsTop",
                   Step::EditCp,
                   "100",
                   0,
                   {k1kOhm,
                    k1uF,
                    k10V,
                    k1ms,
                    {"6.908", kMilli, "ms"},
                    "99.9",
                    "10 mA",
                    "10 µC",
                    "I (tx) = 10 µA",
                    "Q (tx) = 9.99 µC"},
                   {}},
        ChargeCase{
            "NoTimeYet",
            Step::EditTx,
            "0",
            0,
            {k1kOhm, k1uF, k10V, k1ms, {"0", kSecond, "s"}, "0", "10 mA", "10 µC", "I (tx) = 10 mA", "Q (tx) = 0 C"},
            {}},
        ChargeCase{"ZeroResistor",
                   Step::EditR,
                   "0",
                   0,
                   {{"0.001", kOhm, "Ω"},
                    k1uF,
                    k10V,
                    {"1", kNano, "ns"},
                    k1ms,
                    "100",
                    "10 kA",
                    "10 µC",
                    "I (tx) = 0 A",
                    "Q (tx) = 10 µC"},
                   {"R can't be ZERO"}},
        ChargeCase{"ZeroCapacitor",
                   Step::EditC,
                   "0",
                   0,
                   {k1kOhm,
                    {"0.1", kPico, "pF"},
                    k10V,
                    {"0.1", kNano, "ns"},
                    k1ms,
                    "100",
                    "10 mA",
                    "1 pC",
                    "I (tx) = 0 A",
                    "Q (tx) = 1 pC"},
                   {"C can't be ZERO"}},
        ChargeCase{"ZeroVoltage",
                   Step::EditV,
                   "0",
                   0,
                   {k1kOhm,
                    k1uF,
                    {"0.001", kMilliVolt, "mV"},
                    k1ms,
                    k1ms,
                    "63.21",
                    "1000 pA",
                    "1 pC",
                    "I (tx) = 367.879 pA",
                    "Q (tx) = 0.632 pC"},
                   {"V can't be ZERO"}},
        ChargeCase{"EmptyTauIsCheckedThoughComputed", Step::EmptyTauThenR, "1", 0, kAfterOneTau, {"t can't be ZERO"}},
        ChargeCase{
            "SliderNearZero",
            Step::Slide,
            "",
            0.0005,
            {k1kOhm, k1uF, k10V, k1ms, {"0", kSecond, "s"}, "0", "10 mA", "10 µC", "I (tx) = 10 mA", "Q (tx) = 0 C"},
            {}},
        ChargeCase{"SliderToThreeDigits",
                   Step::Slide,
                   "",
                   0.1234,
                   {k1kOhm,
                    k1uF,
                    k10V,
                    k1ms,
                    {"131.248", kMicro, "µs"},
                    "12.3",
                    "10 mA",
                    "10 µC",
                    "I (tx) = 8.77 mA",
                    "Q (tx) = 1.23 µC"},
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChargingCapacitorTest, EditingTauAsksAndComputesNothingYet) {
    passive_test::enter(*screen->textEditT, "2");
    const auto pending = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front()->title(), "Select goal");
    EXPECT_EQ(pending.front()->message(), "Which parameter do You want to Compute?");
    ASSERT_EQ(pending.front()->numberOfButtons(), 2u);
    EXPECT_EQ(pending.front()->buttonTitleAtIndex(0), "C");
    EXPECT_EQ(pending.front()->buttonTitleAtIndex(1), "R");
    EXPECT_EQ(screen->textEditC->text(), "1");
    EXPECT_EQ(screen->textEditT->text(), "2");
    EXPECT_EQ(screen->textEditCp->text(), "63.21");
}

TEST_F(ChargingCapacitorTest, ClosingAParameterAlertComputesNothing) {
    passive_test::enter(*screen->textEditR, "0");
    auto pending = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    passive_test::put(*screen->textEditC, "5");
    pending.front()->pressButton(0);
    EXPECT_EQ(screen->textEditC->text(), "5");
}

TEST_F(ChargingCapacitorTest, ComputedValuesKeepNoLimit) {
    // 1 ns over 10 F: R far below what its field shows.
    passive_test::put(*screen->textEditC, "10000");
    passive_test::pick(*screen->segmentC, kMilliFarad);
    passive_test::pick(*screen->segmentT, kNano);
    chooseFromTau("1", 1);
    EXPECT_EQ(r(), (Shown{"0", kOhm, "Ω"}));
    // 100 s over 1 Ω: C of 100 F, shown in mF.
    uikit::AlertView::discardAllForTesting();
    typeCircuit();
    passive_test::pick(*screen->segmentR, kOhm);
    passive_test::pick(*screen->segmentT, kSecond);
    chooseFromTau("100", 0);
    EXPECT_EQ(c(), (Shown{"100000", kMilliFarad, "mF"}));
}

TEST_F(ChargingCapacitorTest, SliderFollowsTheFraction) {
    passive_test::enter(*screen->textEditR, "1");
    EXPECT_NEAR(screen->sliderCp->value(), 0.6321, 1e-4);
    passive_test::enter(*screen->textEditCp, "25");
    EXPECT_NEAR(screen->sliderCp->value(), 0.25, 1e-6);
}

}  // namespace
