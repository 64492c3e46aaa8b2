#include "calculators/passive/qrtx_voltage_divider.h"

#include <cmath>
#include <map>
#include <string>

#include "circuits/voltage_divider.h"
#include "platform/foundation/bundle.h"
#include "ui/actions.h"
#include "ui/goal_choice_alert.h"
#include "ui/goal_selector.h"
#include "ui/scaled_field.h"

namespace {

using foundation::localizedString;

std::map<int64_t, std::string> voltUnits() { return {{-3, "mV"}, {0, "V"}, {3, "kV"}}; }
std::map<int64_t, std::string> ohmUnits() { return {{0, "Ω"}, {3, "kΩ"}, {6, "MΩ"}}; }

}  // namespace

// Field table.
const ui::ScaledFieldDescription QRTXVoltageDivider::kVi{.segmentZeroExponent = -3,
                                                         .minExponent = -3,
                                                         .maxExponent = 3,
                                                         .unitTexts = voltUnits(),
                                                         .minimum = 1e-6,
                                                         .minimumMessage = "Vi (input) can't be ZERO"};
const ui::ScaledFieldDescription QRTXVoltageDivider::kVo{.segmentZeroExponent = -3,
                                                         .minExponent = -3,
                                                         .maxExponent = 3,
                                                         .unitTexts = voltUnits(),
                                                         .minimum = 1e-6,
                                                         .minimumMessage = "Vo (output) can't be ZERO"};
const ui::ScaledFieldDescription QRTXVoltageDivider::kR1{.segmentZeroExponent = 0,
                                                         .minExponent = 0,
                                                         .maxExponent = 6,
                                                         .subUnits = false,
                                                         .unitTexts = ohmUnits(),
                                                         .minimum = 0.001,
                                                         .minimumMessage = "R1 can't be ZERO",
                                                         .maximum = 1e9};
const ui::ScaledFieldDescription QRTXVoltageDivider::kR2{.segmentZeroExponent = 0,
                                                         .minExponent = 0,
                                                         .maxExponent = 6,
                                                         .subUnits = false,
                                                         .unitTexts = ohmUnits(),
                                                         .minimum = 0.001,
                                                         .minimumMessage = "R2 can't be ZERO",
                                                         .maximum = 1e9};
// RL's limits hold only while the load is on and depend on R2: the screen applies them.
const ui::ScaledFieldDescription QRTXVoltageDivider::kRL{
    .segmentZeroExponent = 0, .minExponent = 0, .maxExponent = 6, .subUnits = false, .unitTexts = ohmUnits()};
namespace {

const ui::ScaledFieldDescription kRatio{.segmentZeroExponent = 0,
                                        .minExponent = 0,
                                        .maxExponent = 0,
                                        .minimum = 0.001,
                                        .minimumMessage = "Ratio can't be less or equal 0",
                                        .maximum = 0.999,
                                        .maximumMessage = "Ratio can't be more or equal 1"};

const ui::ScaledFieldDescription kPower{
    .minExponent = -6,
    .maxExponent = 9,
    .normalizer = ui::FieldNormalizer::UpToGiga,
    .subUnits = true,
    .decimals = 2,
    .unitTexts = {{-6, "µW"}, {-3, "mW"}, {0, "W"}, {3, "kW"}, {6, "MW"}, {9, "GW"}}};

constexpr double kRlAdviceFactor = 10;  // RL should be at least ten times R2
constexpr double kVoBelowViFactor = 0.99;

constexpr int64_t kVoTag = 3;
constexpr int64_t kRatioTag = 5;
constexpr int64_t kSliderCode = 20;

constexpr const char* kVoltageGoalTitle = "(V) Select goal";
constexpr const char* kRatioGoalTitle = "(Ratio) Select goal";
constexpr const char* kGoalMessage = "Which parameter do You want to Compute?";
constexpr const char* kConstantSumButton = "R1,R2 (const R1+R2)";
// Codes of the goal-choice buttons, by button index.
constexpr int64_t kVoltageGoalCodes[] = {10, 11, 12, 14};
constexpr int64_t kRatioGoalCodes[] = {15, 16, 17};

}  // namespace

QRTXVoltageDivider::QRTXVoltageDivider() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
    registerAction("switchRLoad:", [this](uikit::Responder* s) { switchRLoad(s); });
    registerAction("sliderAction:", [this](uikit::Responder* s) { sliderAction(s); });
    registerAction("nominazeE24:", [this](uikit::Responder* s) { nominazeE24(s); });
}

void QRTXVoltageDivider::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceVD(0);
}

ui::ScaledField QRTXVoltageDivider::fieldVi() { return {kVi, textEditVi, segmentViMult, labelViMult, vi_mult}; }
ui::ScaledField QRTXVoltageDivider::fieldVo() { return {kVo, textEditVo, segmentVoMult, labelVoMult, vo_mult}; }
ui::ScaledField QRTXVoltageDivider::fieldR1() { return {kR1, textEditR1, segmentR1Mult, labelR1Mult, r1_mult}; }
ui::ScaledField QRTXVoltageDivider::fieldR2() { return {kR2, textEditR2, segmentR2Mult, labelR2Mult, r2_mult}; }
ui::ScaledField QRTXVoltageDivider::fieldRL() { return {kRL, textEditRL, segmentRlMult, labelRlMult, rl_mult}; }
ui::ScaledField QRTXVoltageDivider::fieldRatio() { return {kRatio, textEditRatio, ratio_mult}; }

ui::ParameterAlert QRTXVoltageDivider::alerts() { return ui::ParameterAlert(sharedAs<uikit::AlertViewDelegate>()); }

bool QRTXVoltageDivider::loadOn() const { return switchLoad && switchLoad->isOn(); }

double QRTXVoltageDivider::lowerLeg() const { return circuits::voltage_divider::lowerLeg(r2, rl, loadOn()); }

// Actions

void QRTXVoltageDivider::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditVi, textEditVo, textEditRL, textEditRatio, textEditR2, textEditR1});
    const int64_t tag = ui::senderTag(sender);
    const auto self = sharedAs<uikit::AlertViewDelegate>();
    if (tag == kVoTag) {
        ui::showGoalChoice(
            self, kVoltageGoalTitle, kGoalMessage,
            {localizedString("Vi (input)"), "R1", localizedString("R2 (RL could be off)"), kConstantSumButton});
    } else if (tag == kRatioTag) {
        ui::showGoalChoice(self, kRatioGoalTitle, kGoalMessage,
                           {kConstantSumButton, "R1", localizedString("R2 (RL could be off)")});
    } else {
        interfaceVD(tag);
    }
}

void QRTXVoltageDivider::switchRLoad(uikit::Responder*) {
    switcherUpdate();
    interfaceVD(0);
}

void QRTXVoltageDivider::sliderAction(uikit::Responder*) {
    ratioBySliderUpdate();
    interfaceVD(kSliderCode);
}

void QRTXVoltageDivider::nominazeE24(uikit::Responder*) {
    // No limits here: interfaceVD reads both fields again with theirs.
    for (const ui::ScaledField& field : {fieldR1(), fieldR2()}) {
        double value = field.readUnclamped(*calculator);
        if (value >= 0.1) value = calculator->nominazeValue(value, E24);
        field.show(*calculator, value);
    }
    interfaceVD(0);
}

void QRTXVoltageDivider::alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) {
    if (!alertView || buttonIndex < 0) return;
    const auto index = static_cast<std::size_t>(buttonIndex);
    const std::string& title = alertView->title();
    if (title == localizedString(kVoltageGoalTitle)) {
        if (index < std::size(kVoltageGoalCodes)) interfaceVD(kVoltageGoalCodes[index]);
    } else if (title == localizedString(kRatioGoalTitle)) {
        if (index < std::size(kRatioGoalCodes)) interfaceVD(kRatioGoalCodes[index]);
    }
    // The parameter-error alerts end here with nothing to do.
}

void QRTXVoltageDivider::switcherUpdate() {
    const bool on = loadOn();
    if (imageRload) imageRload->setHidden(!on);
    if (segmentRlMult) {
        segmentRlMult->setEnabled(on);
        segmentRlMult->setTintColor(on ? graphics::Color::tint() : graphics::Color::lightGray());
    }
    if (labelRlMult) labelRlMult->setTextColor(on ? graphics::Color::black() : graphics::Color::gray());
    if (textEditRL) {
        // Off, the load's field looks as every field that takes no typing does.
        ui::styleAsInputOrComputed(on, *textEditRL, nullptr);
        textEditRL->setTextColor(on ? graphics::Color::black() : graphics::Color::gray());
    }
    if (labelPload) labelPload->setHidden(!on);
}

void QRTXVoltageDivider::ratioBySliderUpdate() {
    textEditRatio->setText(fieldRatio().formatted(*calculator, static_cast<float>(sliderRatio->value())));
}

// Reading and showing

void QRTXVoltageDivider::readVi() {
    auto alert = alerts();
    vi = fieldVi().read(*calculator, &alert);
    fieldVi().show(*calculator, vi);
}

void QRTXVoltageDivider::readVo(bool belowVi) {
    auto alert = alerts();
    vo = fieldVo().read(*calculator, &alert);
    if (belowVi && vo >= vi) {
        vo = kVoBelowViFactor * vi;
        alert.show("Vo (output) must be lower than Vi (input)");
    }
    fieldVo().show(*calculator, vo);
}

void QRTXVoltageDivider::readR1() {
    auto alert = alerts();
    r1 = fieldR1().read(*calculator, &alert);
    fieldR1().show(*calculator, r1);
}

void QRTXVoltageDivider::readR2() {
    auto alert = alerts();
    r2 = fieldR2().read(*calculator, &alert);
    fieldR2().show(*calculator, r2);
}

void QRTXVoltageDivider::readRL(bool warn) {
    rl = fieldRL().read(*calculator);
    if (loadOn()) {
        // Compared with R2 as it now stands: where R2 is not read, the one of the previous computation.
        auto alert = alerts();
        if (rl < 0.001) {
            rl = kRlAdviceFactor * r2;
            alert.show("RL (load) can't be ZERO");
        }
        if (warn && rl < kRlAdviceFactor * r2) alert.show("Recomended that RL (load) will be much more than R2");
    }
    fieldRL().show(*calculator, rl);
}

void QRTXVoltageDivider::readRatio() {
    auto alert = alerts();
    ratio = fieldRatio().read(*calculator, &alert);
}

void QRTXVoltageDivider::showRatio() {
    if (sliderRatio) sliderRatio->setValue(static_cast<float>(ratio), true);
    fieldRatio().show(*calculator, ratio);
}

// Formulas

void QRTXVoltageDivider::ratioFromResistors() { ratio = circuits::voltage_divider::ratio(r1, lowerLeg()); }

void QRTXVoltageDivider::r1FromRatio() { r1 = circuits::voltage_divider::upperFor(ratio, lowerLeg()); }

void QRTXVoltageDivider::r2FromRatio() {
    const double unloaded = circuits::voltage_divider::lowerLegFor(r1, ratio);
    if (!loadOn()) {
        r2 = unloaded;
        return;
    }
    if (unloaded < rl) {
        // The R2 whose parallel combination with RL gives the unloaded value.
        r2 = circuits::voltage_divider::lowerBesideLoad(unloaded, rl);
        return;
    }
    r2 = unloaded;
    alerts().show("Can't compute R2 because RL (load) is too small in this case.\nLoad will be off");
    switchLoad->setOn(false, false);
    switcherUpdate();
}

void QRTXVoltageDivider::resistorsAtConstantSum() {
    const circuits::voltage_divider::Pair pair = loadOn()
                                                     ? circuits::voltage_divider::atConstantSumLoaded(rs, ratio, rl)
                                                     : circuits::voltage_divider::atConstantSum(rs, ratio);
    r1 = pair.r1;
    r2 = pair.r2;
}

void QRTXVoltageDivider::interfaceVD(int64_t code) {
    readVi();
    const auto showR1 = [this] { fieldR1().show(*calculator, r1); };
    const auto showR2 = [this] { fieldR2().show(*calculator, r2); };
    const auto showVo = [this] { fieldVo().show(*calculator, vo); };
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 4:  // resistors or Vi edited: k and Vo
            readR1();
            readR2();
            readRL(true);
            ratioFromResistors();
            showRatio();
            vo = circuits::voltage_divider::output(vi, ratio);
            showVo();
            break;
        case 10:  // Vi from Vo
            readVo(false);
            readR1();
            readR2();
            readRL(true);
            ratioFromResistors();
            showRatio();
            vi = circuits::voltage_divider::input(vo, ratio);
            fieldVi().show(*calculator, vi);
            break;
        case 11:  // R1 from Vo
            readVo(true);
            readR2();
            readRL(true);
            ratio = circuits::voltage_divider::ratioOf(vo, vi);
            showRatio();
            r1FromRatio();
            showR1();
            break;
        case 12:  // R2 from Vo
            readVo(true);
            readR1();
            readRL(true);
            ratio = circuits::voltage_divider::ratioOf(vo, vi);
            showRatio();
            r2FromRatio();
            showR2();
            break;
        case 14:  // R1 and R2 from Vo, their sum kept
            readVo(true);
            readR1();
            readR2();
            readRL(true);
            rs = r1 + r2;
            ratio = circuits::voltage_divider::ratioOf(vo, vi);
            showRatio();
            resistorsAtConstantSum();
            showR1();
            showR2();
            break;
        case 15:  // R1 and R2 from k, their sum kept
            readRatio();
            showRatio();
            readR1();
            readR2();
            readRL(true);
            rs = r1 + r2;
            resistorsAtConstantSum();
            showR1();
            showR2();
            vo = circuits::voltage_divider::output(vi, ratio);
            showVo();
            break;
        case 16:  // R1 from k
            readRatio();
            showRatio();
            readR2();
            readRL(true);
            vo = circuits::voltage_divider::output(vi, ratio);
            showVo();
            r1FromRatio();
            showR1();
            break;
        case 17:  // R2 from k
            readRatio();
            showRatio();
            readR1();
            readRL(true);
            r2FromRatio();
            showR2();
            vo = circuits::voltage_divider::output(vi, ratio);
            showVo();
            break;
        case kSliderCode:  // k from the slider, the sum of R1 and R2 kept
            ratio = static_cast<float>(sliderRatio->value());
            vo = circuits::voltage_divider::output(vi, ratio);
            showVo();
            readR1();
            readR2();
            readRL(false);
            rs = r1 + r2;
            resistorsAtConstantSum();
            showR1();
            showR2();
            break;
        default: break;
    }
    showLabelsAndPowers();
}

void QRTXVoltageDivider::showLabelsAndPowers() {
    fieldVi().showUnit();
    fieldVo().showUnit();
    fieldR1().showUnit();
    fieldR2().showUnit();
    fieldRL().showUnit();

    pd2 = circuits::voltage_divider::power(vo, r2);
    pd1 = circuits::voltage_divider::power(vi - vo, r1);
    pdsum = pd1 + pd2;
    // While the load is off RL has no lower limit; a zero RL leaves the hidden label empty.
    pl = circuits::voltage_divider::power(vo, rl);
    pd2_mult = ui::showPrefixed(*labelPd2, *calculator, kPower, "Pd2 = %g ", pd2);
    pd1_mult = ui::showPrefixed(*labelPd1, *calculator, kPower, "Pd1 = %g ", pd1);
    pdsum_mult = ui::showPrefixed(*labelPdsum, *calculator, kPower, "Pdsum = %g ", pdsum);
    pl_mult = ui::showPrefixed(*labelPload, *calculator, kPower, "Pload = %g ", pl);
}
