#include "ui/menu_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using storyboards::MenuEntry;
using storyboards::MenuSection;

// The entries of this test live in a storyboard of their own, so the menus never list them.
constexpr const char* kCatalogStoryboard = "MenuCatalogTest";

std::vector<std::string> titlesOf(MenuSection section) {
    std::vector<std::string> titles;
    for (const auto& entry : storyboards::menuEntries(section)) {
        if (entry.storyboard == kCatalogStoryboard) titles.push_back(entry.title);
    }
    return titles;
}

TEST(MenuCatalog, ListsASectionsEntriesByOrderThenTitle) {
    storyboards::registerMenuEntry({MenuSection::Microcontrollers, "Third", kCatalogStoryboard, "C", 30});
    storyboards::registerMenuEntry({MenuSection::Microcontrollers, "First", kCatalogStoryboard, "A", 10});
    storyboards::registerMenuEntry({MenuSection::Microcontrollers, "Second b", kCatalogStoryboard, "B2", 20});
    storyboards::registerMenuEntry({MenuSection::Microcontrollers, "Second a", kCatalogStoryboard, "B1", 20});
    storyboards::registerMenuEntry({MenuSection::Semiconductors, "Other menu", kCatalogStoryboard, "D", 1});
    EXPECT_EQ(titlesOf(MenuSection::Microcontrollers),
              (std::vector<std::string>{"First", "Second a", "Second b", "Third"}));
    EXPECT_EQ(titlesOf(MenuSection::Semiconductors), std::vector<std::string>{"Other menu"});
}

TEST(MenuCatalog, ASceneRegisteredAgainInTheSameMenuIsListedOnce) {
    storyboards::registerMenuEntry({MenuSection::Reference, "Old title", kCatalogStoryboard, "Same", 5});
    storyboards::registerMenuEntry({MenuSection::Reference, "New title", kCatalogStoryboard, "Same", 1});
    EXPECT_EQ(titlesOf(MenuSection::Reference), std::vector<std::string>{"New title"});
}

}  // namespace
