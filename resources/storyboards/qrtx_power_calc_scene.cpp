// Scene of the power calculator: goal selector, power, voltage and current rows, the Z label.

#include <memory>

#include "calculators/passive/qrtx_power_calc.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "ui/menu_catalog.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/scaled_field.h"
#include "ui/goal_selector.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXPowerCalc>();
    auto view = kit::makeScreenView();

    screen->segmentsMain = layout::addGoalRow(*view, layout::rowTop(0), {"P", "V", "I"}, 0);
    auto power = layout::addValueRow(*view, layout::rowTop(1), "P", "", QRTXPowerCalc::kP, 1);
    auto voltage = layout::addValueRow(*view, layout::rowTop(2), "V", "12", QRTXPowerCalc::kV, 1);
    auto current = layout::addValueRow(*view, layout::rowTop(3), "I", "2", QRTXPowerCalc::kI, 2);
    layout::fillOutlets(power, screen->textEditP, screen->segmentsP, screen->labelP);
    layout::fillOutlets(voltage, screen->textEditV, screen->segmentsV, screen->labelV);
    layout::fillOutlets(current, screen->textEditI, screen->segmentsI, screen->labelI);
    ui::styleAsComputed(*power.field, power.multiplier.get());
    screen->labelZ = layout::addWideLabel(*view, layout::rowTop(4), "");

    for (const auto* row : {&power, &voltage, &current}) layout::connectRow(*row, screen, "keyboardClose:");
    kit::connect(*screen->segmentsMain, screen, "goalChange:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(foundation::localizedString("Power"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXPowerCalc", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "Power", storyboards::kMainStoryboard, "QRTXPowerCalc", 15}};

}  // namespace
