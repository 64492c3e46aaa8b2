#include "ui/menu_catalog.h"

#include <algorithm>

namespace storyboards {

namespace {

// Filled by the scene files' static registrations, so it must exist before any of them runs.
std::vector<MenuEntry>& catalog() {
    static std::vector<MenuEntry> entries;
    return entries;
}

}  // namespace

void registerMenuEntry(MenuEntry entry) {
    auto& entries = catalog();
    // A scene is listed once per menu: a second registration replaces the first.
    const auto same = std::find_if(entries.begin(), entries.end(), [&entry](const MenuEntry& e) {
        return e.section == entry.section && e.storyboard == entry.storyboard &&
               e.sceneIdentifier == entry.sceneIdentifier;
    });
    if (same != entries.end()) {
        *same = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

std::vector<MenuEntry> menuEntries(MenuSection section) {
    std::vector<MenuEntry> result;
    for (const auto& entry : catalog()) {
        if (entry.section == section) result.push_back(entry);
    }
    // Entries of equal order keep a stable, readable order by title.
    std::stable_sort(result.begin(), result.end(), [](const MenuEntry& a, const MenuEntry& b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });
    return result;
}

}  // namespace storyboards
