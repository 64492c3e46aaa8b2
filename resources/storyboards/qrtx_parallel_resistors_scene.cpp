// Scene of the parallel-resistors screen: the goal selector, R1, R2 and Rr rows and the E24 button.

#include <memory>

#include "calculators/passive/qrtx_parallel_resistors.h"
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
    auto screen = std::make_shared<QRTXParallelResistors>();
    auto view = kit::makeScreenView();

    screen->selectorGoal = layout::addGoalRow(*view, layout::rowTop(0), {"Rr", "R1", "R2"}, 0);
    auto r1 = layout::addValueRow(*view, layout::rowTop(1), "R1", "1", QRTXParallelResistors::kR1, 2);
    auto r2 = layout::addValueRow(*view, layout::rowTop(2), "R2", "1", QRTXParallelResistors::kR2, 2);
    auto rr = layout::addValueRow(*view, layout::rowTop(3), "Rr", "", QRTXParallelResistors::kRr, 2);
    layout::fillOutlets(r1, screen->textEditR1, screen->segmentR1, screen->labelR1Mult);
    layout::fillOutlets(r2, screen->textEditR2, screen->segmentR2, screen->labelR2Mult);
    layout::fillOutlets(rr, screen->textEditRr, screen->segmentRr, screen->labelRrMult);
    ui::styleAsComputed(*rr.field, rr.multiplier.get());

    auto e24 =
        layout::addWideButton(*view, layout::rowTop(4), foundation::localizedString("Nearest E24 values of R1 and R2"));

    for (const auto* row : {&r1, &r2, &rr}) layout::connectRow(*row, screen, "keyboardClose:");
    kit::connect(*screen->selectorGoal, screen, "selectGoal:", uikit::ControlEvent::ValueChanged);
    kit::connect(*e24, screen, "nominazeE24:", uikit::ControlEvent::TouchUpInside);

    screen->setTitle(foundation::localizedString("Parallel resistors"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXParallelResistors", &build};
const storyboards::MenuEntryRegistration menu{{storyboards::MenuSection::Calculators, "Parallel resistors",
                                               storyboards::kMainStoryboard, "QRTXParallelResistors", 50}};

}  // namespace
