#include "resources/storyboards/goal_scene.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/foundation/bundle.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/goal_selector.h"

namespace storyboards::goal_scene {

namespace kit = storyboards::kit;
namespace layout = storyboards::passive_layout;

namespace {

// The row whose caption is the title of the goal selected at first.
std::size_t computedRow(const Scene& scene) {
    const std::string& title = scene.goal.titles.at(static_cast<std::size_t>(scene.goal.selected));
    for (std::size_t i = 0; i < scene.rows.size(); ++i) {
        if (scene.rows[i].caption == title) return i;
    }
    throw std::logic_error("goal scene \"" + scene.title + "\": no row computes the goal \"" + title + "\"");
}

}  // namespace

Line resultLabel(std::shared_ptr<uikit::Label>& outlet, std::string text) {
    return {Line::Kind::ResultLabel, std::move(text), &outlet, {}};
}

Line formula(std::string text) { return {Line::Kind::Formula, std::move(text), nullptr, {}}; }

Line button(std::string title, std::string action) {
    return {Line::Kind::Button, std::move(title), nullptr, std::move(action)};
}

void build(const std::shared_ptr<uikit::ViewController>& screen, const Scene& scene) {
    auto view = kit::makeScreenView();
    double row = 0;

    const Goal& goal = scene.goal;
    *goal.outlet = layout::addGoalRow(*view, layout::rowTop(row++), goal.titles, goal.selected);
    std::vector<layout::ValueRow> made;
    for (const ValueRow& r : scene.rows) {
        made.push_back(layout::addValueRow(*view, layout::rowTop(row++), r.caption, r.text, *r.field, r.selected));
        layout::fillOutlets(made.back(), *r.fieldOutlet, *r.multiplierOutlet, *r.unitOutlet);
    }
    const layout::ValueRow& computed = made.at(computedRow(scene));
    ui::styleAsComputed(*computed.field, computed.multiplier.get());

    std::vector<std::pair<std::shared_ptr<uikit::Button>, std::string>> buttons;
    for (const Line& line : scene.lines) {
        const double top = layout::rowTop(row++);
        switch (line.kind) {
            case Line::Kind::ResultLabel: *line.outlet = layout::addWideLabel(*view, top, line.text); break;
            case Line::Kind::Formula: layout::addWideCaption(*view, top, line.text); break;
            case Line::Kind::Button:
                buttons.emplace_back(layout::addWideButton(*view, top, foundation::localizedString(line.text)),
                                     line.action);
                break;
        }
    }

    for (const auto& r : made) layout::connectRow(r, screen, scene.editingAction, scene.multiplierAction);
    kit::connect(**goal.outlet, screen, goal.action, uikit::ControlEvent::ValueChanged);
    for (const auto& [b, action] : buttons) kit::connect(*b, screen, action, uikit::ControlEvent::TouchUpInside);

    screen->setTitle(foundation::localizedString(scene.title));
    screen->setView(view);
}

}  // namespace storyboards::goal_scene
