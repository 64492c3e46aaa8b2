// Scene of the adjustable regulator: its circuit, the goal selector (Vout, R1, R2), the Vin and
// Vout rows, R1 and R2 with their multipliers, the divider ratio with its slider and the E24
// button.

#include <memory>

#include "calculators/active/qrtx_lm317.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "resources/storyboards/active_layout.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/goal_selector.h"
#include "ui/menu_catalog.h"
#include "ui/scaled_field.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;
namespace active_layout = storyboards::active_layout;
using foundation::localizedString;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXLM317>();
    auto view = kit::makeScreenView();

    active_layout::RowStack rows = active_layout::addSchematic(*view, "adjustable_regulator.png", 120, 260);
    screen->selectorGoal = layout::addGoalRow(*view, rows.next(), {"Vout", "R1", "R2"}, 0);
    auto vin = layout::addPlainRow(*view, rows.next(), "Vin", "12", "V");
    auto vout = layout::addPlainRow(*view, rows.next(), "Vout", "5", "V");
    auto r1 = layout::addValueRow(*view, rows.next(), "R1", "240", ui::segmentTitles(QRTXLM317::kR1), 0, "Ω");
    auto r2 = layout::addValueRow(*view, rows.next(), "R2", "720", ui::segmentTitles(QRTXLM317::kR2), 0, "Ω");
    screen->labelR1R2 = layout::addWideLabel(*view, rows.next(), "");
    screen->sliderRR = active_layout::addRatioSlider(*view, rows.next(), 0.75);
    auto e24 = layout::addWideButton(*view, rows.next(), localizedString("Nearest E24 values of R1 and R2"));

    screen->textEditVin = vin.field;
    screen->textEdiVout = vout.field;
    layout::fillOutlets(r1, screen->textEditR1, screen->segmentR1, screen->labelR1Mult);
    layout::fillOutlets(r2, screen->textEditR2, screen->segmentR2, screen->labelR2Mult);
    // The first goal computes Vout; the screen applies no style at load.
    ui::styleAsComputed(*vout.field, nullptr);

    for (const auto* row : {&vin, &vout}) kit::connectEditing(*row->field, screen, "keyboardClose:");
    for (const auto* row : {&r1, &r2}) layout::connectRow(*row, screen, "keyboardClose:");
    kit::connect(*screen->selectorGoal, screen, "toCalc:", uikit::ControlEvent::ValueChanged);
    kit::connect(*screen->sliderRR, screen, "sliderUpdate:", uikit::ControlEvent::ValueChanged);
    kit::connect(*e24, screen, "nominazeE24:", uikit::ControlEvent::TouchUpInside);

    screen->setTitle(localizedString("Adjustable regulator"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXLM317", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "Adjustable regulator", storyboards::kMainStoryboard, "QRTXLM317", 120}};

}  // namespace
