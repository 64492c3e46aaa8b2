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

    screen->selectorGoal =
        layout::addSelectorRow(*view, layout::rowTop(0), foundation::localizedString("Calculate"), {"f", "L", "XL"}, 2);
    auto freq =
        layout::addValueRow(*view, layout::rowTop(1), "f", "1", ui::segmentTitles(QRTXReactiveL::kFrequency), 1, "kHz");
    auto inductance = layout::addValueRow(*view, layout::rowTop(2), "L", "1",
                                          ui::segmentTitles(QRTXReactiveL::kInductivity), 2, "mH");
    auto reactance =
        layout::addValueRow(*view, layout::rowTop(3), "XL", "", ui::segmentTitles(QRTXReactiveL::kReactance), 1, "Ω");
    screen->textEditFreq = freq.field;
    screen->selectorFreq = freq.multiplier;
    screen->labelFreqMult = freq.unit;
    screen->textEditInductiv = inductance.field;
    screen->selectorIductiv = inductance.multiplier;
    screen->labelInductivMult = inductance.unit;
    screen->textEditXL = reactance.field;
    screen->selectorXL = reactance.multiplier;
    screen->labelXlMult = reactance.unit;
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
