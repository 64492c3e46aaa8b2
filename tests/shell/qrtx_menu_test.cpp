#include "shell/qrtx_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"

namespace {

using storyboards::MenuEntry;
using storyboards::MenuSection;

constexpr const char* kMenuStoryboard = "MenuTest";

class ScreenA : public uikit::ViewController {};
class ScreenB : public uikit::ViewController {};

const uikit::SceneRegistration screenA{kMenuStoryboard, "ScreenA",
                                       [](uikit::Storyboard&) { return std::make_shared<ScreenA>(); }};
const uikit::SceneRegistration screenB{kMenuStoryboard, "ScreenB",
                                       [](uikit::Storyboard&) { return std::make_shared<ScreenB>(); }};

// Entries as the catalog gives them, in order; one names a scene that is not built.
std::vector<MenuEntry> entries(MenuSection section) {
    switch (section) {
        case MenuSection::Calculators:
            return {{section, "Screen B", kMenuStoryboard, "ScreenB", 1},
                    {section, "Not built", kMenuStoryboard, "NoSuchScene", 2},
                    {section, "Screen A", kMenuStoryboard, "ScreenA", 3}};
        case MenuSection::Decoders: return {{section, "Elsewhere", "NoSuchStoryboard", "ScreenA", 1}};
        case MenuSection::Converters: return {{section, "Screen A again", kMenuStoryboard, "ScreenA", 1}};
        default: return {};
    }
}

std::shared_ptr<QRTXMenu> makeMenu(std::vector<MenuSection> sections) {
    auto menu = std::make_shared<QRTXMenu>(std::move(sections), &entries);
    menu->view();
    return menu;
}

TEST(QRTXMenu, ShowsOnlySectionsWithBuiltScreens) {
    const auto menu =
        makeMenu({MenuSection::Decoders, MenuSection::Calculators, MenuSection::Reference, MenuSection::Converters});
    auto& table = *menu->tableView();
    ASSERT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(menu->titleForHeaderInSection(table, 0), "Calculators");
    EXPECT_EQ(menu->titleForHeaderInSection(table, 1), "Converters");
    EXPECT_EQ(menu->titleForHeaderInSection(table, 2), std::nullopt);
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    EXPECT_EQ(table.numberOfRowsInSection(1), 1);
}

TEST(QRTXMenu, RowsNameTheScreensWithAChevron) {
    const auto menu = makeMenu({MenuSection::Calculators});
    auto& table = *menu->tableView();
    const auto first = menu->cellForRowAtIndexPath(table, {0, 0});
    const auto second = menu->cellForRowAtIndexPath(table, {0, 1});
    EXPECT_EQ(first->textLabel()->text(), "Screen B");
    EXPECT_EQ(second->textLabel()->text(), "Screen A");
    EXPECT_EQ(first->accessoryType(), uikit::TableViewCellAccessoryType::DisclosureIndicator);
}

TEST(QRTXMenu, AnEmptyMenuHasNoGroups) {
    const auto menu = makeMenu({MenuSection::Semiconductors, MenuSection::Microcontrollers});
    EXPECT_EQ(menu->tableView()->numberOfSections(), 0);
    EXPECT_EQ(menu->sceneForRow({0, 0}), nullptr);
}

TEST(QRTXMenu, ATapPushesTheChosenScene) {
    const auto menu = makeMenu({MenuSection::Calculators});
    const auto navigation = std::make_shared<uikit::NavigationController>(menu);
    navigation->view();
    menu->tableView()->tapRow({0, 1});
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ScreenA>(navigation->topViewController()));
}

TEST(QRTXMenu, RowsOutsideTheTableMakeNothing) {
    const auto menu = makeMenu({MenuSection::Calculators});
    EXPECT_EQ(menu->sceneForRow({0, 2}), nullptr);
    EXPECT_EQ(menu->sceneForRow({1, 0}), nullptr);
    EXPECT_EQ(menu->sceneForRow({-1, 0}), nullptr);
}

}  // namespace
