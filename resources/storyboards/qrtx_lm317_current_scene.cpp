// Scene of the constant-current source: its circuit, the goal selector (R, I), the I and R rows
// and the power dissipated in R.

#include <memory>

#include "calculators/active/qrtx_lm317_current.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "resources/storyboards/active_layout.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/menu_catalog.h"
#include "ui/scaled_field.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;
namespace active_layout = storyboards::active_layout;
using foundation::localizedString;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXLM317Current>();
    auto view = kit::makeScreenView();
    const layout::Columns& c = layout::columns();

    active_layout::RowStack rows = active_layout::addSchematic(*view, "current_source.png", 120, 260);
    screen->segmentGoal = layout::addGoalRow(*view, rows.next(), {"R", "I"}, 0);
    auto current =
        layout::addValueRow(*view, rows.next(), "I", "100", ui::segmentTitles(QRTXLM317Current::kI), 0, "mA");
    // 12.5 Ω agrees with 100 mA, so the first computation reads no empty field.
    auto resistor =
        layout::addValueRow(*view, rows.next(), "R", "12.5", ui::segmentTitles(QRTXLM317Current::kR), 0, "Ω");

    const double powerTop = rows.next();
    view->addSubview(kit::makeCaption({c.wideCaption.x, powerTop, c.wideCaption.width, c.rowHeight}, "Pd(R)"));
    screen->labelPrdiss = kit::makeUnitLabel({c.plainField.x, powerTop, c.plainField.width, c.rowHeight}, "");
    view->addSubview(screen->labelPrdiss);
    view->addSubview(kit::makeUnitLabel({c.plainUnit.x, powerTop, c.plainUnit.width, c.rowHeight}, "W"));

    layout::fillOutlets(current, screen->textEditIout, screen->segmentIout, screen->labelIm);
    layout::fillOutlets(resistor, screen->textEditR1, screen->segmentR1, screen->labelRm);

    // A change of unit recomputes as an edit does.
    for (const auto* row : {&current, &resistor}) layout::connectRow(*row, screen, "change_conditions:");
    kit::connect(*screen->segmentGoal, screen, "change_conditions:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(localizedString("Constant-current source"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXLM317Current", &build};
const storyboards::MenuEntryRegistration menu{{storyboards::MenuSection::Calculators, "Constant-current source",
                                               storyboards::kMainStoryboard, "QRTXLM317Current", 140}};

}  // namespace
