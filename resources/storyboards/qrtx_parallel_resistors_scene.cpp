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
    const std::vector<std::string> ohms = ui::segmentTitles(QRTXParallelResistors::kR1);

    screen->selectorGoal = layout::addSelectorRow(*view, layout::rowTop(0), foundation::localizedString("Calculate"),
                                                  {"Rr", "R1", "R2"}, 0);
    auto r1 = layout::addValueRow(*view, layout::rowTop(1), "R1", "1", ohms, 2, "kΩ");
    auto r2 = layout::addValueRow(*view, layout::rowTop(2), "R2", "1", ohms, 2, "kΩ");
    auto rr = layout::addValueRow(*view, layout::rowTop(3), "Rr", "", ohms, 2, "kΩ");
    screen->textEditR1 = r1.field;
    screen->segmentR1 = r1.multiplier;
    screen->labelR1Mult = r1.unit;
    screen->textEditR2 = r2.field;
    screen->segmentR2 = r2.multiplier;
    screen->labelR2Mult = r2.unit;
    screen->textEditRr = rr.field;
    screen->segmentRr = rr.multiplier;
    screen->labelRrMult = rr.unit;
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
