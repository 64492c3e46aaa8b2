// Scene of the 555 monostable: its circuit, the mode control (R1, C1, T; tag 3) and the R1, C1
// and T rows.

#include <memory>

#include "calculators/active/qrtx_ne555_mono_stable.h"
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
    auto screen = std::make_shared<QRTXNE555MonoStable>();
    auto view = kit::makeScreenView();

    active_layout::RowStack rows = active_layout::addSchematic(*view, "monostable_555.png", 150, 320);
    screen->segmentMain = layout::addGoalRow(*view, rows.next(), {"R1", "C1", "T"}, 2);
    auto r1 = layout::addValueRow(*view, rows.next(), "R1", "10", ui::segmentTitles(QRTXNE555MonoStable::kR1), 0, "kΩ");
    auto c1 =
        layout::addValueRow(*view, rows.next(), "C1", "100", ui::segmentTitles(QRTXNE555MonoStable::kC1), 0, "nF");
    auto t = layout::addValueRow(*view, rows.next(), "T", "", ui::segmentTitles(QRTXNE555MonoStable::kT), 1, "ms");

    layout::fillOutlets(r1, screen->textEditR1, screen->segmentR1, screen->labelR1);
    layout::fillOutlets(c1, screen->textEditC1, screen->segmentC1, screen->labelC1);
    layout::fillOutlets(t, screen->textEditT, screen->segmentT, screen->labelT);
    // The first mode computes T; the screen applies no style at load.
    ui::styleAsComputed(*t.field, t.multiplier.get());

    // Only the mode control carries the mode tag; the rows carry 0 to 2.
    layout::tagAndConnectRows({{&r1, 0}, {&c1, 1}, {&t, 2}}, screen, "keyboardClose:");
    screen->segmentMain->setTag(QRTXNE555MonoStable::kModeTag);
    kit::connect(*screen->segmentMain, screen, "keyboardClose:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(localizedString("Monostable timer"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXNE555MonoStable", &build};
const storyboards::MenuEntryRegistration menu{{storyboards::MenuSection::Calculators, "Monostable timer",
                                               storyboards::kMainStoryboard, "QRTXNE555MonoStable", 180}};

}  // namespace
