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

    screen->selectorGoal =
        layout::addSelectorRow(*view, layout::rowTop(0), foundation::localizedString("Calculate"), {"f", "C", "Xc"}, 2);
    auto freq =
        layout::addValueRow(*view, layout::rowTop(1), "f", "1", ui::segmentTitles(QRTXReactiveC::kFrequency), 1, "kHz");
    auto capacity =
        layout::addValueRow(*view, layout::rowTop(2), "C", "1", ui::segmentTitles(QRTXReactiveC::kCapacity), 2, "µF");
    auto reactance =
        layout::addValueRow(*view, layout::rowTop(3), "Xc", "", ui::segmentTitles(QRTXReactiveC::kReactance), 1, "Ω");
    screen->textEditFreq = freq.field;
    screen->selectorFreq = freq.multiplier;
    screen->labelFreqMult = freq.unit;
    screen->textEditCapacity = capacity.field;
    screen->selectorCapacity = capacity.multiplier;
    screen->labelCapacMult = capacity.unit;
    screen->texEditXC = reactance.field;
    screen->selectorXC = reactance.multiplier;
    screen->labelXcMult = reactance.unit;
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
