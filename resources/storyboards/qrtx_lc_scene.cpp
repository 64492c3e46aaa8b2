// Scene of the LC resonance screen: goal selector, frequency, capacitance and inductance rows.

#include <memory>

#include "calculators/passive/qrtx_lc.h"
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
    auto screen = std::make_shared<QRTXLC>();
    auto view = kit::makeScreenView();

    screen->segmentGoal = layout::addGoalRow(*view, layout::rowTop(0), {"f", "C", "L"}, 0);
    auto freq = layout::addValueRow(*view, layout::rowTop(1), "f", "", QRTXLC::kF, 1);
    auto capacity = layout::addValueRow(*view, layout::rowTop(2), "C", "1", QRTXLC::kC, 2);
    auto inductance = layout::addValueRow(*view, layout::rowTop(3), "L", "1", QRTXLC::kL, 2);
    layout::fillOutlets(freq, screen->textEditF, screen->segmentF, screen->labelFm);
    layout::fillOutlets(capacity, screen->textEditC, screen->segmentC, screen->labelCm);
    layout::fillOutlets(inductance, screen->textEditL, screen->segmentL, screen->labelLm);
    ui::styleAsComputed(*freq.field, freq.multiplier.get());
    layout::addWideCaption(*view, layout::rowTop(4), "f = 1 / (2π √(L C))");

    for (const auto* row : {&freq, &capacity, &inductance}) layout::connectRow(*row, screen, "keyboardClose:");
    kit::connect(*screen->segmentGoal, screen, "goalSelect:", uikit::ControlEvent::ValueChanged);

    screen->setTitle(foundation::localizedString("LC resonance"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXLC", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Calculators, "LC resonance", storyboards::kMainStoryboard, "QRTXLC", 80}};

}  // namespace
