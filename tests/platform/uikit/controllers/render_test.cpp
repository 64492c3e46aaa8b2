// Renders the controllers as the application shows them, so their look can be checked by eye:
// the pictures go to the build folder's test-output.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/application.h"
#include "platform/uikit/image.h"
#include "platform/uikit/label.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/tab_bar_controller.h"
#include "platform/uikit/window.h"

namespace {

std::shared_ptr<uikit::ViewController> screen(const std::string& title, const std::string& text) {
    auto controller = std::make_shared<uikit::ViewController>();
    controller->setTitle(title);
    auto label = std::make_shared<uikit::Label>(uikit::Rect{20, 20, 280, 30});
    label->setText(text);
    controller->view()->addSubview(label);
    return controller;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(output);
        uikit::AlertView::discardAllForTesting();
    }
    void TearDown() override {
        uikit::AlertView::discardAllForTesting();
        uikit::Application::sharedApplication().setKeyWindow(nullptr);
    }
    const std::filesystem::path output = std::filesystem::path(ZELVOR_TEST_OUTPUT_DIR) / "controllers";
};

TEST_F(RenderTest, TabBarWithTwoNavigationControllersAndAnAlert) {
    auto calculators = std::make_shared<uikit::NavigationController>(screen("Calculators", "The list of calculators"));
    calculators->setTabBarItem(
        std::make_shared<uikit::TabBarItem>("Calculators", uikit::Image::imageNamed("tab_calculators"), 0));
    auto details = screen("Ohm's law", "U = R \u00B7 I");
    details->navigationItem().setRightBarButtonItem(std::make_shared<uikit::BarButtonItem>(
        uikit::BarButtonSystemItem::Done, std::weak_ptr<uikit::Responder>(), ""));
    calculators->pushViewController(details, false);

    auto decoders = std::make_shared<uikit::NavigationController>(screen("Decoders", "Colour bands"));
    decoders->setTabBarItem(
        std::make_shared<uikit::TabBarItem>("Decoders", uikit::Image::imageNamed("tab_decoders"), 1));
    auto apps = screen("Apps", "Other applications");
    apps->setTabBarItem(std::make_shared<uikit::TabBarItem>("Apps", uikit::Image::imageNamed("tab_apps"), 2));
    apps->tabBarItem()->setBadgeValue("2");

    auto tabs = std::make_shared<uikit::TabBarController>();
    tabs->setViewControllers({calculators, decoders, apps});
    auto window = std::make_shared<uikit::Window>(uikit::Rect{0, 0, 320, 568});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();

    EXPECT_TRUE(window->renderToPng((output / "tabs_navigation.png").string()));
    EXPECT_EQ(calculators->backButtonTitle(), "Calculators");

    uikit::AlertView::make("Error in parameters", "The resistance must be greater than zero.",
                           std::weak_ptr<uikit::AlertViewDelegate>(), "Cancel", {"OK"})
        ->show();
    EXPECT_TRUE(window->renderToPng((output / "tabs_alert.png").string()));
    EXPECT_TRUE(std::filesystem::file_size(output / "tabs_alert.png") > 0);
}

TEST_F(RenderTest, MoreTabAndStackedAlert) {
    auto tabs = std::make_shared<uikit::TabBarController>();
    std::vector<std::shared_ptr<uikit::ViewController>> list;
    for (const char* name : {"Calculators", "Decoders", "Components", "Apps", "Library", "Settings"}) {
        auto s = screen(name, name);
        list.push_back(s);
    }
    tabs->setViewControllers(list);
    auto window = std::make_shared<uikit::Window>(uikit::Rect{0, 0, 320, 568});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    tabs->tapTab(4);
    EXPECT_TRUE(window->renderToPng((output / "more_list.png").string()));
    uikit::AlertView::make("Rate the application", "Would you like to rate it now?",
                           std::weak_ptr<uikit::AlertViewDelegate>(), "No, thanks", {"Rate now", "Remind me later"})
        ->show();
    EXPECT_TRUE(window->renderToPng((output / "stacked_alert.png").string()));
}

}  // namespace
