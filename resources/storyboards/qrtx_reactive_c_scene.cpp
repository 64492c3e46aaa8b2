// Scene of the capacitive reactance screen: goal selector, frequency, capacitance and reactance.

#include <memory>

#include "calculators/passive/qrtx_reactive_c.h"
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
    auto screen = std::make_shared<QRTXReactiveC>();
    auto view = kit::makeScreenView();

    screen->selectorGoal = layout::addGoalRow(*view, layout::rowTop(0), {"f", "C", "Xc"}, 2);
    auto freq = layout::addValueRow(*view, layout::rowTop(1), "f", "1", QRTXReactiveC::kFrequency, 1);
    auto capacity = layout::addValueRow(*view, layout::rowTop(2), "C", "1", QRTXReactiveC::kCapacity, 2);
    auto reactance = layout::addValueRow(*view, layout::rowTop(3), "Xc", "", QRTXReactiveC::kReactance, 1);
    layout::fillOutlets(freq, screen->textEditFreq, screen->selectorFreq, screen->labelFreqMult);
    layout::fillOutlets(capacity, screen->textEditCapacity, screen->selectorCapacity, screen->labelCapacMult);
    layout::fillOutlets(reactance, screen->texEditXC, screen->selectorXC, screen->labelXcMult);
    ui::styleAsComputed(*reactance.field, reactance.multiplier.get());
    layout::addWideCaption(*view, layout::rowTop(4), "Xc = 1 / (2π f C)");

    for (const auto* row : {&freq, &capacity, &reactance}) {
        layout::connectRow(*row, screen, "dataInput:", "multChange:");
    }
    kit::connect(*screen->selectorGoal, screen, "goalSelect:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(foundation::localizedString("Capacitive reactance"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXReactiveC", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "Capacitive reactance", storyboards::kMainStoryboard, "QRTXReactiveC", 20}};

}  // namespace
