#include "platform/uikit/navigation_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/label.h"
#include "tests/platform/uikit/controllers/recording_controller.h"

namespace {

using testsupport::appearanceCalls;
using testsupport::RecordingController;
using Log = std::vector<std::string>;

// A navigation controller on screen, as a window shows it.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<RecordingController>("Root", log);
        nav = std::make_shared<uikit::NavigationController>(root);
        nav->view()->setFrame({0, 0, 320, 519});
        nav->beginAppearanceTransition(true, false);
        nav->endAppearanceTransition();
    }

    std::shared_ptr<RecordingController> push(const std::string& name) {
        auto screen = std::make_shared<RecordingController>(name, log);
        nav->pushViewController(screen, true);
        return screen;
    }

    // Every label text under a view, depth first.
    static void collectTexts(const uikit::View& view, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<const uikit::Label*>(&view)) out.push_back(label->text());
        if (auto* button = dynamic_cast<const uikit::Button*>(&view))
            out.push_back(button->titleForState(uikit::ControlState::Normal));
        for (const auto& sub : view.subviews()) collectTexts(*sub, out);
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<RecordingController> root;
    std::shared_ptr<uikit::NavigationController> nav;
};

TEST_F(NavigationTest, RootAppearsWithTheNavigationController) {
    EXPECT_EQ(appearanceCalls(*log), (Log{"Root viewWillAppear", "Root viewDidAppear"}));
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(root->view()->superview(), nav->view().get());
    // Below the 44-point bar, filling the rest.
    EXPECT_EQ(root->view()->frame(), (uikit::Rect{0, 44, 320, 475}));
    EXPECT_EQ(nav->navigationBar()->frame(), (uikit::Rect{0, 0, 320, 44}));
}

TEST_F(NavigationTest, PushAndPopSendAppearanceCallsInOrder) {
    log->clear();
    auto details = push("Details");
    EXPECT_EQ(*log, (Log{"Details loadView", "Details viewDidLoad", "Root viewWillDisappear", "Details viewWillAppear",
                         "Root viewDidDisappear", "Details viewDidAppear"}));
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<uikit::ViewController>>{root, details}));
    EXPECT_EQ(details->navigationController(), nav.get());
    EXPECT_EQ(root->view()->superview(), nullptr);  // covered screens are taken off
    EXPECT_EQ(details->view()->frame(), (uikit::Rect{0, 44, 320, 475}));

    log->clear();
    EXPECT_EQ(nav->popViewControllerAnimated(true), details);
    EXPECT_EQ(*log, (Log{"Details viewWillDisappear", "Root viewWillAppear", "Details viewDidDisappear",
                         "Root viewDidAppear"}));
    EXPECT_EQ(details->parentViewController(), nullptr);
    EXPECT_EQ(details->view()->superview(), nullptr);
    EXPECT_EQ(root->view()->superview(), nav->view().get());
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);  // the root stays
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(NavigationTest, PopToRootTellsOnlyTheTopAndTheRoot) {
    auto a = push("A");
    auto b = push("B");
    log->clear();
    nav->popToRootViewControllerAnimated(true);
    EXPECT_EQ(appearanceCalls(*log),
              (Log{"B viewWillDisappear", "Root viewWillAppear", "B viewDidDisappear", "Root viewDidAppear"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(a->parentViewController(), nullptr);
    EXPECT_EQ(b->parentViewController(), nullptr);
}

TEST_F(NavigationTest, NothingAppearsWhileTheNavigationControllerIsOffScreen) {
    nav->beginAppearanceTransition(false, false);
    nav->endAppearanceTransition();
    log->clear();
    auto details = push("Details");
    EXPECT_TRUE(appearanceCalls(*log).empty());
    nav->beginAppearanceTransition(true, false);
    nav->endAppearanceTransition();
    EXPECT_EQ(appearanceCalls(*log), (Log{"Details viewWillAppear", "Details viewDidAppear"}));
}

TEST_F(NavigationTest, BarShowsTheTopsTitleAndTheBackButtonThePreviousTitle) {
    EXPECT_EQ(nav->navigationBarTitle(), "Root");
    EXPECT_EQ(nav->backButtonTitle(), "");  // one screen: no back button
    auto details = push("Details");
    EXPECT_EQ(nav->navigationBarTitle(), "Details");
    EXPECT_EQ(nav->backButtonTitle(), "Root");
    std::vector<std::string> texts;
    collectTexts(*nav->navigationBar(), texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "\u2039 Root"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Details"), texts.end());

    details->setTitle("Parallel resistors");  // a title change reaches the bar at once
    EXPECT_EQ(nav->navigationBarTitle(), "Parallel resistors");
}

TEST_F(NavigationTest, ALongTitleShrinksToFitBesideTheBackButton) {
    push("Frequency, period, wavelength");
    std::shared_ptr<uikit::Label> title;
    std::function<void(const std::shared_ptr<uikit::View>&)> find = [&](const std::shared_ptr<uikit::View>& v) {
        if (auto label = std::dynamic_pointer_cast<uikit::Label>(v);
            label && label->text() == "Frequency, period, wavelength")
            title = label;
        for (const auto& sub : v->subviews()) find(sub);
    };
    find(nav->navigationBar());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(uikit::testing::textFitsWhole(*title));
}

TEST_F(NavigationTest, BackButtonTapPops) {
    push("Details");
    nav->tapBackButton();
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(nav->backButtonTitle(), "");
}

TEST_F(NavigationTest, BackTitleComesFromThePreviousBackItemOrFallsBackToBack) {
    root->navigationItem().backBarButtonItem = std::make_shared<uikit::BarButtonItem>(
        "Menu", uikit::BarButtonItemStyle::Plain, std::weak_ptr<uikit::Responder>(), "");
    push("Details");
    EXPECT_EQ(nav->backButtonTitle(), "Menu");
    push("A very long screen title that fills the whole bar");
    push("Next");
    EXPECT_EQ(nav->backButtonTitle(), "Back");
}

TEST_F(NavigationTest, HiddenBackButtonAndLeftItems) {
    auto details = std::make_shared<RecordingController>("Details", log);
    details->navigationItem().hidesBackButton = true;
    nav->pushViewController(details, false);
    EXPECT_EQ(nav->backButtonTitle(), "");

    auto other = std::make_shared<RecordingController>("Other", log);
    other->navigationItem().setLeftBarButtonItem(std::make_shared<uikit::BarButtonItem>(
        uikit::BarButtonSystemItem::Cancel, std::weak_ptr<uikit::Responder>(), ""));
    nav->pushViewController(other, false);
    EXPECT_EQ(nav->backButtonTitle(), "");  // the left item takes the back button's place
    other->navigationItem().leftItemsSupplementBackButton = true;
    nav->updateNavigationBar();
    EXPECT_EQ(nav->backButtonTitle(), "Details");
}

TEST_F(NavigationTest, RightItemButtonSendsItsAction) {
    struct Target : uikit::Responder {
        int saves = 0;
        Target() {
            registerAction("save:", [this](uikit::Responder*) { ++saves; });
        }
    };
    auto target = std::make_shared<Target>();
    auto details = std::make_shared<RecordingController>("Details", log);
    details->navigationItem().setRightBarButtonItem(
        std::make_shared<uikit::BarButtonItem>("Save", uikit::BarButtonItemStyle::Done, target, "save:"));
    nav->pushViewController(details, false);
    std::shared_ptr<uikit::Button> save;
    std::function<void(const std::shared_ptr<uikit::View>&)> find = [&](const std::shared_ptr<uikit::View>& v) {
        if (auto b = std::dynamic_pointer_cast<uikit::Button>(v);
            b && b->titleForState(uikit::ControlState::Normal) == "Save")
            save = b;
        for (const auto& sub : v->subviews()) find(sub);
    };
    find(nav->navigationBar());
    ASSERT_NE(save, nullptr);
    EXPECT_GT(save->frame().x, 200);  // on the right
    save->tap();
    EXPECT_EQ(target->saves, 1);
}

TEST_F(NavigationTest, SetViewControllersReplacesTheStack) {
    auto a = std::make_shared<RecordingController>("A", log);
    auto b = std::make_shared<RecordingController>("B", log);
    log->clear();
    nav->setViewControllers({a, b}, false);
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(root->parentViewController(), nullptr);
    EXPECT_EQ(a->navigationController(), nav.get());
    EXPECT_EQ(nav->backButtonTitle(), "A");
    EXPECT_EQ(appearanceCalls(*log),
              (Log{"Root viewWillDisappear", "B viewWillAppear", "Root viewDidDisappear", "B viewDidAppear"}));
}

TEST_F(NavigationTest, PushingTheSameScreenTwiceOrNothingIsIgnored) {
    auto details = push("Details");
    nav->pushViewController(details, false);
    nav->pushViewController(nullptr, false);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(NavigationTest, HiddenBarGivesTheWholeViewToTheScreen) {
    nav->setNavigationBarHidden(true, false);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(root->view()->frame(), (uikit::Rect{0, 0, 320, 519}));
}

// A subclass's viewDidLoad runs once the container's view is complete.
class CheckingNavigation : public uikit::NavigationController {
public:
    using NavigationController::NavigationController;
    int loads = 0;
    bool topPlaced = false;
    void viewDidLoad() override {
        ++loads;
        topPlaced = topViewController()->view()->superview() == view().get();
    }
};

TEST(NavigationSubclass, ViewDidLoadRunsOnceAfterTheViewIsBuilt) {
    auto nav = std::make_shared<CheckingNavigation>(std::make_shared<uikit::ViewController>());
    nav->view();
    nav->view();
    EXPECT_EQ(nav->loads, 1);
    EXPECT_TRUE(nav->topPlaced);
}

}  // namespace
