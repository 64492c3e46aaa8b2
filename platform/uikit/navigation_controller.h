#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

// A stack of screens under a navigation bar: centred bold title, a back button with the previous
// screen's title, bar buttons in the tint colour.
class NavigationController : public ViewController {
public:
    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> root);

    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const;
    std::shared_ptr<ViewController> topViewController() const;
    std::shared_ptr<ViewController> visibleViewController() const;

    void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);

    void setNavigationBarHidden(bool hidden, bool animated);
    bool isNavigationBarHidden() const;
    // Refreshes the bar from the top controller's navigation item.
    void updateNavigationBar();

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    struct Bar;
    std::shared_ptr<Bar> bar_;
    std::vector<std::shared_ptr<ViewController>> stack_;
    bool barHidden_ = false;
};

}  // namespace uikit
