// Scene of the inductive reactance screen: goal selector, frequency, inductance and reactance.

#include <memory>

#include "calculators/passive/qrtx_reactive_l.h"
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
    auto screen = std::make_shared<QRTXReactiveL>();
    auto view = kit::makeScreenView();

    screen->selectorGoal = layout::addGoalRow(*view, layout::rowTop(0), {"f", "L", "XL"}, 2);
    auto freq = layout::addValueRow(*view, layout::rowTop(1), "f", "1", QRTXReactiveL::kFrequency, 1);
    auto inductance = layout::addValueRow(*view, layout::rowTop(2), "L", "1", QRTXReactiveL::kInductivity, 2);
    auto reactance = layout::addValueRow(*view, layout::rowTop(3), "XL", "", QRTXReactiveL::kReactance, 1);
    layout::fillOutlets(freq, screen->textEditFreq, screen->selectorFreq, screen->labelFreqMult);
    layout::fillOutlets(inductance, screen->textEditInductiv, screen->selectorIductiv, screen->labelInductivMult);
    layout::fillOutlets(reactance, screen->textEditXL, screen->selectorXL, screen->labelXlMult);
    ui::styleAsComputed(*reactance.field, reactance.multiplier.get());
    layout::addWideCaption(*view, layout::rowTop(4), "XL = 2π f L");

    for (const auto* row : {&freq, &inductance, &reactance}) {
        layout::connectRow(*row, screen, "dataInput:", "multChange:");
    }
    kit::connect(*screen->selectorGoal, screen, "goalSelect:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(foundation::localizedString("Inductive reactance"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXReactiveL", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "Inductive reactance", storyboards::kMainStoryboard, "QRTXReactiveL", 25}};

}  // namespace
