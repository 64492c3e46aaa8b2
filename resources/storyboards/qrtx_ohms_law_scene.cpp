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
#include "ui/scaled_field.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXOhmsLaw>();
    auto view = kit::makeScreenView();

    screen->selectorCalc =
        layout::addSelectorRow(*view, layout::rowTop(0), foundation::localizedString("Calculate"), {"I", "V", "R"}, 0);
    auto current =
        layout::addValueRow(*view, layout::rowTop(1), "I", "12", ui::segmentTitles(QRTXOhmsLaw::kCurrent), 1, "mA");
    auto voltage =
        layout::addValueRow(*view, layout::rowTop(2), "V", "12", ui::segmentTitles(QRTXOhmsLaw::kVoltage), 2, "V");
    auto resist =
        layout::addValueRow(*view, layout::rowTop(3), "R", "1", ui::segmentTitles(QRTXOhmsLaw::kResist), 2, "kΩ");
    screen->textEditCurrent = current.field;
    screen->selectorCurrentMult = current.multiplier;
    screen->labelCurrentMult = current.unit;
    screen->textEditVoltage = voltage.field;
    screen->selectorVoltageMult = voltage.multiplier;
    screen->labelVoltageMult = voltage.unit;
    screen->textEditResist = resist.field;
    screen->selectorResistMult = resist.multiplier;
    screen->labelResistMult = resist.unit;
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
