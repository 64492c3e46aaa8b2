#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/application.h"
#include "platform/uikit/detail/back_keys.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/tab_bar_controller.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace {

using uikit::testing::Key;

// A window with two tabs, each a navigation stack; the first has a screen pushed on its root.
class BackKeys : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::View::setAnimationsCompleteImmediately(true);
        tabs->setViewControllers({first, second});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        first->pushViewController(pushed, false);
    }
    void TearDown() override {
        uikit::AlertView::discardAllForTesting();
        uikit::Application::sharedApplication().setKeyWindow(nullptr);
    }
    std::shared_ptr<uikit::Window> window = std::make_shared<uikit::Window>(uikit::Rect{0, 0, 320, 568});
    std::shared_ptr<uikit::TabBarController> tabs = std::make_shared<uikit::TabBarController>();
    std::shared_ptr<uikit::NavigationController> first =
        std::make_shared<uikit::NavigationController>(std::make_shared<uikit::ViewController>());
    std::shared_ptr<uikit::NavigationController> second =
        std::make_shared<uikit::NavigationController>(std::make_shared<uikit::ViewController>());
    std::shared_ptr<uikit::ViewController> pushed = std::make_shared<uikit::ViewController>();
};

TEST_F(BackKeys, EscapeAndAltLeftGoBackInTheStackInFrontAndStopAtItsRoot) {
    EXPECT_EQ(uikit::detail::frontNavigationController(tabs.get()), first.get());
    uikit::testing::keyClick(*window, Key::Escape);
    EXPECT_EQ(first->viewControllers().size(), 1u);
    first->pushViewController(std::make_shared<uikit::ViewController>(), false);
    uikit::testing::keyClick(*window, Key::AltLeft);
    EXPECT_EQ(first->viewControllers().size(), 1u);
    uikit::testing::keyClick(*window, Key::Escape);  // at the root: nothing to go back to
    EXPECT_EQ(first->viewControllers().size(), 1u);
}

TEST_F(BackKeys, OnlyTheSelectedTabsStackGoesBack) {
    second->pushViewController(std::make_shared<uikit::ViewController>(), false);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(uikit::detail::frontNavigationController(tabs.get()), second.get());
    uikit::testing::keyClick(*window, Key::Escape);
    EXPECT_EQ(second->viewControllers().size(), 1u);
    EXPECT_EQ(first->viewControllers().size(), 2u);
}

TEST_F(BackKeys, AnAlertOnScreenTakesEscapeFirst) {
    uikit::AlertView::make("Error in parameters", "", {}, "OK", {})->show();
    uikit::testing::keyClick(*window, Key::Escape);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
    EXPECT_EQ(first->viewControllers().size(), 2u);
}

}  // namespace
