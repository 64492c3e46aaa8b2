// The main storyboard: the root tab bar with one navigation stack per tab, each holding the menu
// of its sections; the library tab is a scene of its own storyboard, shown through a link.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/qrtx_main_for_review.h"
#include "app/qrtx_menu.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/image.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/table_view_controller.h"
#include "resources/storyboards/menu_catalog.h"
#include "ui/qrtx_storyboard_link.h"

namespace {

using storyboards::MenuSection;

// The other-applications screen registers itself under this identifier once it is built.
constexpr const char* kOtherAppsScene = "QRTXOtherApps";

// Tab icons are line drawings of 30 x 30 points, drawn at double resolution so they stay sharp.
std::shared_ptr<uikit::TabBarItem> makeTabItem(const std::string& title, const std::string& icon, int64_t tag) {
    return std::make_shared<uikit::TabBarItem>(foundation::localizedString(title),
                                               uikit::Image::imageNamed(icon + "@2x"), tag);
}

std::shared_ptr<uikit::ViewController> makeMenu(const std::string& title, std::vector<MenuSection> sections) {
    auto menu = std::make_shared<QRTXMenu>(std::move(sections));
    menu->setTitle(foundation::localizedString(title));
    return menu;
}

std::shared_ptr<uikit::ViewController> buildCalculatorsMenu(uikit::Storyboard&) {
    return makeMenu("Calculators", {MenuSection::Calculators, MenuSection::Converters});
}

std::shared_ptr<uikit::ViewController> buildDecodersMenu(uikit::Storyboard&) {
    return makeMenu("Decoders", {MenuSection::Decoders});
}

std::shared_ptr<uikit::ViewController> buildComponentsMenu(uikit::Storyboard&) {
    return makeMenu("Components", {MenuSection::Semiconductors, MenuSection::Microcontrollers});
}

std::shared_ptr<uikit::ViewController> buildLibraryMenu(uikit::Storyboard&) {
    return makeMenu("Library", {MenuSection::Reference});
}

std::shared_ptr<uikit::ViewController> buildLibraryNavigation(uikit::Storyboard& storyboard) {
    return std::make_shared<uikit::NavigationController>(storyboard.instantiateViewControllerWithIdentifier("LibraryMenu"));
}

std::shared_ptr<uikit::ViewController> makeNavigationTab(std::shared_ptr<uikit::ViewController> root,
                                                         std::shared_ptr<uikit::TabBarItem> item) {
    auto navigation = std::make_shared<uikit::NavigationController>(std::move(root));
    navigation->setTabBarItem(std::move(item));
    return navigation;
}

// Until the other-applications screen is built, its tab holds an empty list under its title.
std::shared_ptr<uikit::ViewController> makeOtherAppsScene(uikit::Storyboard& storyboard) {
    const auto identifiers = storyboard.sceneIdentifiers();
    if (std::find(identifiers.begin(), identifiers.end(), kOtherAppsScene) != identifiers.end()) {
        return storyboard.instantiateViewControllerWithIdentifier(kOtherAppsScene);
    }
    auto list = std::make_shared<uikit::TableViewController>(uikit::TableViewStyle::Plain);
    list->setTitle(foundation::localizedString("Other applications"));
    return list;
}

std::shared_ptr<uikit::ViewController> buildRoot(uikit::Storyboard& storyboard) {
    auto root = std::make_shared<QRTXMainForReview>();

    auto calculators = makeNavigationTab(storyboard.instantiateViewControllerWithIdentifier("CalculatorsMenu"),
                                         makeTabItem("Calculators", "tab_calculators", 0));
    auto decoders = makeNavigationTab(storyboard.instantiateViewControllerWithIdentifier("DecodersMenu"),
                                      makeTabItem("Decoders", "tab_decoders", 1));
    auto library = std::make_shared<QRTXStoryboardLink>(storyboards::kLibraryStoryboard, "");
    library->setTabBarItem(makeTabItem("Library", "tab_library", 2));
    auto apps = makeNavigationTab(makeOtherAppsScene(storyboard), makeTabItem("Apps", "tab_apps", 3));
    auto components = makeNavigationTab(storyboard.instantiateViewControllerWithIdentifier("ComponentsMenu"),
                                        makeTabItem("Components", "tab_components", 4));

    root->setViewControllers({calculators, decoders, library, apps, components});
    // The link wakes inside the tab bar, so its scene takes over the link's tab item.
    library->awakeFromNib();
    return root;
}

const uikit::SceneRegistration rootScene{storyboards::kMainStoryboard, "QRTXMainForReview", &buildRoot, true};
const uikit::SceneRegistration calculatorsMenu{storyboards::kMainStoryboard, "CalculatorsMenu", &buildCalculatorsMenu};
const uikit::SceneRegistration decodersMenu{storyboards::kMainStoryboard, "DecodersMenu", &buildDecodersMenu};
const uikit::SceneRegistration componentsMenu{storyboards::kMainStoryboard, "ComponentsMenu", &buildComponentsMenu};
const uikit::SceneRegistration libraryNavigation{storyboards::kLibraryStoryboard, "LibraryNavigation",
                                                 &buildLibraryNavigation, true};
const uikit::SceneRegistration libraryMenu{storyboards::kLibraryStoryboard, "LibraryMenu", &buildLibraryMenu};

}  // namespace
