// Scene of the Ohm's law screen: goal selector, current, voltage and resistance rows, the power
// label and the calculate button.

#include <memory>

#include "calculators/passive/qrtx_ohms_law.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "ui/menu_catalog.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/goal_selector.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXOhmsLaw>();
    auto view = kit::makeScreenView();

    screen->selectorCalc = layout::addGoalRow(*view, layout::rowTop(0), {"I", "V", "R"}, 0);
    auto current = layout::addValueRow(*view, layout::rowTop(1), "I", "12", QRTXOhmsLaw::kCurrent, 1);
    auto voltage = layout::addValueRow(*view, layout::rowTop(2), "V", "12", QRTXOhmsLaw::kVoltage, 2);
    auto resist = layout::addValueRow(*view, layout::rowTop(3), "R", "1", QRTXOhmsLaw::kResist, 2);
    layout::fillOutlets(current, screen->textEditCurrent, screen->selectorCurrentMult, screen->labelCurrentMult);
    layout::fillOutlets(voltage, screen->textEditVoltage, screen->selectorVoltageMult, screen->labelVoltageMult);
    layout::fillOutlets(resist, screen->textEditResist, screen->selectorResistMult, screen->labelResistMult);
    ui::styleAsComputed(*current.field, current.multiplier.get());
    screen->labelPower = layout::addWideLabel(*view, layout::rowTop(4), "P= 144mWatt");

    auto calculate = layout::addWideButton(*view, layout::rowTop(5), foundation::localizedString("Calculate"));

    for (const auto* row : {&current, &voltage, &resist}) layout::connectRow(*row, screen, "dataInput:", "multChange:");
    kit::connect(*screen->selectorCalc, screen, "goalSelect:", uikit::ControlEvent::ValueChanged);
    kit::connect(*calculate, screen, "buttonCalculate:", uikit::ControlEvent::TouchUpInside);

    screen->setTitle(foundation::localizedString("Ohm's law"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXOhmsLaw", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "Ohm's law", storyboards::kMainStoryboard, "QRTXOhmsLaw", 10}};

}  // namespace
