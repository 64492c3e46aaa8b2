#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/application.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"
#include "ui/qrtx_alert_view.h"

namespace {

using uikit::testing::Key;

// The LED screen's use: a one-column picker in the panel, over a screen pushed on a stack.
class Screen : public uikit::ViewController,
               public uikit::AlertViewDelegate,
               public uikit::PickerViewDataSource,
               public uikit::PickerViewDelegate {
public:
    std::vector<int64_t> answers;
    std::vector<int64_t> picked;
    void alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t index) override { answers.push_back(index); }
    int64_t numberOfComponentsInPickerView(uikit::PickerView&) override { return 1; }
    int64_t numberOfRowsInComponent(uikit::PickerView&, int64_t) override { return 3; }
    std::string titleForRow(uikit::PickerView&, int64_t row, int64_t) override { return std::to_string(row); }
    void didSelectRow(uikit::PickerView&, int64_t row, int64_t) override { picked.push_back(row); }
};

class PanelKeys : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::View::setAnimationsCompleteImmediately(true);
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        stack->pushViewController(screen, false);
        picker->setDataSource(screen.get());
        picker->setDelegate(screen.get());
        panel->addSubview(picker);
        panel->show();
    }
    void TearDown() override {
        picker->setDataSource(nullptr);
        picker->setDelegate(nullptr);
        uikit::Application::sharedApplication().setKeyWindow(nullptr);
    }
    std::shared_ptr<uikit::Window> window = std::make_shared<uikit::Window>(uikit::Rect{0, 0, 320, 568});
    std::shared_ptr<uikit::NavigationController> stack =
        std::make_shared<uikit::NavigationController>(std::make_shared<uikit::ViewController>());
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<uikit::PickerView> picker = std::make_shared<uikit::PickerView>(uikit::Rect{0, 30, 200, 140});
    std::shared_ptr<QRTXAlertView> panel =
        std::make_shared<QRTXAlertView>("Select LED(s) type", screen, "Cancel", "OK");
};

TEST_F(PanelKeys, ArrowsTurnThePickerAndReturnIsOkOnce) {
    uikit::testing::keyClick(*window, Key::Down);
    uikit::testing::keyClick(*window, Key::Down);
    uikit::testing::keyClick(*window, Key::Down);  // past the last row: stays
    uikit::testing::keyClick(*window, Key::Up);
    EXPECT_EQ(screen->picked, (std::vector<int64_t>{1, 2, 1}));
    uikit::testing::keyClick(*window, Key::Return);
    uikit::testing::keyClick(*window, Key::Return);  // the panel has answered: nothing more
    EXPECT_EQ(screen->answers, (std::vector<int64_t>{QRTXAlertView::kOkButtonIndex}));
    EXPECT_EQ(panel->superview(), nullptr);
}

TEST_F(PanelKeys, EscapeIsCancelAndDoesNotLeaveTheScreen) {
    uikit::testing::keyClick(*window, Key::Escape);
    EXPECT_EQ(screen->answers, (std::vector<int64_t>{QRTXAlertView::kCancelButtonIndex}));
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    // With the panel gone, Escape goes back as the back button does.
    uikit::testing::keyClick(*window, Key::Escape);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

TEST_F(PanelKeys, ThePanelIsModalOverTheWholeWindow) {
    // The back button in the navigation bar, outside the panel: the tap is swallowed.
    uikit::testing::click(*window, {30, 22});
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    panel->actionCancelButton();
    uikit::testing::click(*window, {30, 22});
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

}  // namespace
