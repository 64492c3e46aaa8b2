#include "ui/qrtx_storyboard_link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/tab_bar_controller.h"

namespace {

constexpr const char* kLinkedStoryboard = "StoryboardLinkTest";

// Counts the appearance calls a scene receives, with their flags.
struct AppearanceLog {
    std::vector<std::string> calls;
    void add(const char* what, bool animated) { calls.push_back(std::string(what) + (animated ? "+" : "-")); }
};

class CountingNavigation : public uikit::NavigationController {
public:
    using NavigationController::NavigationController;
    void viewWillAppear(bool animated) override {
        log.add("willAppear", animated);
        NavigationController::viewWillAppear(animated);
    }
    void viewDidAppear(bool animated) override {
        log.add("didAppear", animated);
        NavigationController::viewDidAppear(animated);
    }
    void viewWillDisappear(bool animated) override {
        log.add("willDisappear", animated);
        NavigationController::viewWillDisappear(animated);
    }
    void viewDidDisappear(bool animated) override {
        log.add("didDisappear", animated);
        NavigationController::viewDidDisappear(animated);
    }
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation o) override {
        return o == uikit::InterfaceOrientation::LandscapeLeft;
    }
    AppearanceLog log;
};

class CountingTabs : public uikit::TabBarController {
public:
    void viewWillAppear(bool animated) override {
        log.add("willAppear", animated);
        TabBarController::viewWillAppear(animated);
    }
    void viewDidDisappear(bool animated) override {
        log.add("didDisappear", animated);
        TabBarController::viewDidDisappear(animated);
    }
    AppearanceLog log;
};

// A plain scene with its own navigation item, edit button, presentation settings, rotation
// answers and a custom action.
class PlainScene : public uikit::ViewController {
public:
    PlainScene() {
        registerAction("refreshList:", [this](uikit::Responder* sender) { refreshed.push_back(sender); });
    }
    void loadView() override { setView(std::make_shared<uikit::View>(uikit::Rect{30, 70, 200, 300})); }
    void viewWillAppear(bool animated) override { log.add("willAppear", animated); }
    void viewDidAppear(bool animated) override { log.add("didAppear", animated); }
    void viewWillDisappear(bool animated) override { log.add("willDisappear", animated); }
    void viewDidDisappear(bool animated) override { log.add("didDisappear", animated); }
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation o) override {
        return o == uikit::InterfaceOrientation::PortraitUpsideDown;
    }
    bool shouldAutorotate() override { return false; }
    unsigned supportedInterfaceOrientations() override { return uikit::OrientationMaskLandscapeRight; }

    AppearanceLog log;
    std::vector<uikit::Responder*> refreshed;
};

std::shared_ptr<uikit::ViewController> buildNavigation(uikit::Storyboard&) {
    auto root = std::make_shared<uikit::ViewController>();
    root->setTitle("Linked root");
    return std::make_shared<CountingNavigation>(root);
}

std::shared_ptr<uikit::ViewController> buildTabs(uikit::Storyboard&) { return std::make_shared<CountingTabs>(); }

std::shared_ptr<uikit::ViewController> buildPlain(uikit::Storyboard&) {
    auto scene = std::make_shared<PlainScene>();
    uikit::NavigationItem& item = scene->navigationItem();
    item.title = "Plain scene";
    item.titleView = std::make_shared<uikit::View>(uikit::Rect{0, 0, 100, 30});
    item.prompt = "Pick one";
    item.hidesBackButton = true;
    item.backBarButtonItem = std::make_shared<uikit::BarButtonItem>("Back", uikit::BarButtonItemStyle::Plain,
                                                                    std::weak_ptr<uikit::Responder>(), "");
    item.setRightBarButtonItem(std::make_shared<uikit::BarButtonItem>(
        uikit::BarButtonSystemItem::Refresh, std::weak_ptr<uikit::Responder>(scene), "refreshList:"));
    item.leftBarButtonItems = {std::make_shared<uikit::BarButtonItem>("Left", uikit::BarButtonItemStyle::Bordered,
                                                                      std::weak_ptr<uikit::Responder>(), "")};
    item.leftItemsSupplementBackButton = true;

    const auto edit = scene->editButtonItem();
    edit->title = "Change";
    edit->tag = 42;
    edit->width = 61;
    edit->enabled = false;
    edit->action = "refreshList:";
    edit->target = std::weak_ptr<uikit::Responder>(scene);
    edit->possibleTitles = {"Change", "Done"};
    edit->style = uikit::BarButtonItemStyle::Done;

    scene->modalTransitionStyle = uikit::ModalTransitionStyle::FlipHorizontal;
    scene->modalPresentationStyle = uikit::ModalPresentationStyle::FormSheet;
    scene->definesPresentationContext = true;
    scene->providesPresentationContextTransitionStyle = true;
    scene->contentSizeForViewInPopover = {400, 500};
    scene->modalInPopover = true;
    scene->hidesBottomBarWhenPushed = true;
    scene->editing = true;
    scene->wantsFullScreenLayout = true;
    return scene;
}

const uikit::SceneRegistration navigationScene{kLinkedStoryboard, "Navigation", &buildNavigation, true};
const uikit::SceneRegistration tabsScene{kLinkedStoryboard, "Tabs", &buildTabs};
const uikit::SceneRegistration plainScene{kLinkedStoryboard, "Plain", &buildPlain};

std::shared_ptr<QRTXStoryboardLink> wake(const std::string& identifier) {
    auto link = std::make_shared<QRTXStoryboardLink>(kLinkedStoryboard, identifier);
    link->awakeFromNib();
    return link;
}

TEST(QRTXStoryboardLink, EmptyIdentifierTakesTheInitialScene) {
    const auto link = wake("");
    EXPECT_TRUE(std::dynamic_pointer_cast<CountingNavigation>(link->scene()));
}

TEST(QRTXStoryboardLink, IdentifierTakesThatScene) {
    EXPECT_TRUE(std::dynamic_pointer_cast<PlainScene>(wake("Plain")->scene()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CountingTabs>(wake("Tabs")->scene()));
}

TEST(QRTXStoryboardLink, AMissingStoryboardOrSceneLeavesNoScene) {
    auto link = std::make_shared<QRTXStoryboardLink>("NoSuchStoryboard", "");
    link->awakeFromNib();
    EXPECT_EQ(link->scene(), nullptr);
    link->view();  // nothing to embed
    link->viewWillAppear(true);
    EXPECT_FALSE(link->respondsToSelector("refreshList:"));
    EXPECT_FALSE(link->performSelector("refreshList:", nullptr));
    EXPECT_EQ(wake("NoSuchScene")->scene(), nullptr);
}

void appearFully(QRTXStoryboardLink& link) {
    link.viewWillAppear(true);
    link.viewDidAppear(false);
    link.viewWillDisappear(false);
    link.viewDidDisappear(true);
}

TEST(QRTXStoryboardLink, AppearanceReachesANavigationControllerScene) {
    const auto link = wake("");
    appearFully(*link);
    const auto scene = std::dynamic_pointer_cast<CountingNavigation>(link->scene());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->log.calls,
              (std::vector<std::string>{"willAppear+", "didAppear-", "willDisappear-", "didDisappear+"}));
}

TEST(QRTXStoryboardLink, AppearanceReachesATabBarControllerScene) {
    const auto link = wake("Tabs");
    appearFully(*link);
    const auto scene = std::dynamic_pointer_cast<CountingTabs>(link->scene());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->log.calls, (std::vector<std::string>{"willAppear+", "didDisappear+"}));
}

TEST(QRTXStoryboardLink, AppearanceDoesNotReachAPlainScene) {
    const auto link = wake("Plain");
    appearFully(*link);
    const auto scene = std::dynamic_pointer_cast<PlainScene>(link->scene());
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->log.calls.empty());
}

TEST(QRTXStoryboardLink, CopiesTheNavigationItem) {
    const auto link = wake("Plain");
    const uikit::NavigationItem& from = link->scene()->navigationItem();
    const uikit::NavigationItem& to = link->navigationItem();
    EXPECT_EQ(to.title, "Plain scene");
    EXPECT_EQ(to.titleView, from.titleView);
    EXPECT_EQ(to.prompt, "Pick one");
    EXPECT_TRUE(to.hidesBackButton);
    EXPECT_EQ(to.backBarButtonItem, from.backBarButtonItem);
    EXPECT_EQ(to.rightBarButtonItem(), from.rightBarButtonItem());
    EXPECT_EQ(to.rightBarButtonItems, from.rightBarButtonItems);
    EXPECT_EQ(to.leftBarButtonItem(), from.leftBarButtonItem());
    EXPECT_EQ(to.leftBarButtonItems, from.leftBarButtonItems);
    EXPECT_TRUE(to.leftItemsSupplementBackButton);
}

TEST(QRTXStoryboardLink, ANavigationControllerHoldingTheLinkShowsTheScenesItems) {
    const auto link = wake("Plain");
    const auto navigation = std::make_shared<uikit::NavigationController>(link);
    navigation->view();
    EXPECT_EQ(navigation->topViewController(), link);
    EXPECT_EQ(navigation->topViewController()->navigationItem().title, "Plain scene");
    navigation->updateNavigationBar();
    EXPECT_EQ(navigation->navigationBarTitle(), "Plain scene");
    // Its bar button sends the scene's own action to the scene.
    const auto refresh = navigation->topViewController()->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(refresh);
    refresh->tap();
    EXPECT_EQ(std::dynamic_pointer_cast<PlainScene>(link->scene())->refreshed.size(), 1u);
}

TEST(QRTXStoryboardLink, CopiesTheEditButtonItem) {
    const auto link = wake("Plain");
    const auto edit = link->editButtonItem();
    EXPECT_EQ(edit->title, "Change");
    EXPECT_EQ(edit->tag, 42);
    EXPECT_EQ(edit->width, 61);
    EXPECT_FALSE(edit->enabled);
    EXPECT_EQ(edit->action, "refreshList:");
    EXPECT_EQ(edit->target.lock(), link->scene());
    EXPECT_EQ(edit->possibleTitles, (std::set<std::string>{"Change", "Done"}));
    EXPECT_EQ(edit->style, uikit::BarButtonItemStyle::Done);
}

TEST(QRTXStoryboardLink, CopiesThePresentationSettings) {
    const auto link = wake("Plain");
    EXPECT_EQ(link->modalTransitionStyle, uikit::ModalTransitionStyle::FlipHorizontal);
    EXPECT_EQ(link->modalPresentationStyle, uikit::ModalPresentationStyle::FormSheet);
    EXPECT_TRUE(link->definesPresentationContext);
    EXPECT_TRUE(link->providesPresentationContextTransitionStyle);
    EXPECT_EQ(link->contentSizeForViewInPopover, (uikit::Size{400, 500}));
    EXPECT_TRUE(link->modalInPopover);
    EXPECT_TRUE(link->hidesBottomBarWhenPushed);
    EXPECT_TRUE(link->editing);
    EXPECT_TRUE(link->wantsFullScreenLayout);
}

TEST(QRTXStoryboardLink, InsideATabBarTheSceneGetsTheLinksTabItem) {
    auto link = std::make_shared<QRTXStoryboardLink>(kLinkedStoryboard, "");
    const auto item = std::make_shared<uikit::TabBarItem>("Linked", nullptr, 7);
    link->setTabBarItem(item);
    const auto tabs = std::make_shared<uikit::TabBarController>();
    tabs->setViewControllers({link});
    link->awakeFromNib();
    EXPECT_EQ(link->scene()->tabBarItem(), item);
}

TEST(QRTXStoryboardLink, OutsideATabBarTheSceneKeepsItsTabItem) {
    auto link = std::make_shared<QRTXStoryboardLink>(kLinkedStoryboard, "Plain");
    const auto item = std::make_shared<uikit::TabBarItem>("Linked", nullptr, 7);
    link->setTabBarItem(item);
    link->awakeFromNib();
    EXPECT_NE(link->scene()->tabBarItem(), item);
}

// The link's view is laid at (10, 20); the scene's view at (30, 70) moves by that offset.
class OffsetLink : public QRTXStoryboardLink {
public:
    using QRTXStoryboardLink::QRTXStoryboardLink;
    void loadView() override { setView(std::make_shared<uikit::View>(uikit::Rect{10, 20, 320, 480})); }
};

TEST(QRTXStoryboardLink, EmbedsTheScenesViewAsAChild) {
    auto link = std::make_shared<OffsetLink>(kLinkedStoryboard, "Plain");
    link->awakeFromNib();
    const auto scene = link->scene();
    ASSERT_TRUE(scene);
    link->view();
    EXPECT_EQ(scene->view()->superview(), link->view().get());
    EXPECT_EQ(scene->parentViewController(), link.get());
    ASSERT_EQ(link->childViewControllers().size(), 1u);
    EXPECT_EQ(link->childViewControllers().front(), scene);
    EXPECT_EQ(scene->view()->frame(), (uikit::Rect{20, 50, 200, 300}));
    EXPECT_EQ(scene->view()->autoresizingMask(),
              unsigned{uikit::AutoresizingFlexibleWidth | uikit::AutoresizingFlexibleHeight});
}

TEST(QRTXStoryboardLink, RotationIsAnsweredByTheScene) {
    const auto plain = wake("Plain");
    EXPECT_TRUE(plain->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::PortraitUpsideDown));
    EXPECT_FALSE(plain->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::Portrait));
    EXPECT_FALSE(plain->shouldAutorotate());
    EXPECT_EQ(plain->supportedInterfaceOrientations(), unsigned{uikit::OrientationMaskLandscapeRight});

    const auto navigation = wake("");
    EXPECT_TRUE(navigation->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::LandscapeLeft));
    EXPECT_FALSE(navigation->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::Portrait));
}

TEST(QRTXStoryboardLink, AnActionOnlyTheSceneAnswersReachesTheScene) {
    const auto link = wake("Plain");
    const auto scene = std::dynamic_pointer_cast<PlainScene>(link->scene());
    ASSERT_TRUE(scene);
    EXPECT_TRUE(link->respondsToSelector("refreshList:"));
    EXPECT_FALSE(link->respondsToSelector("noSuchAction:"));

    // A control connected to the link, as a storyboard connects it.
    const auto button = std::make_shared<uikit::Button>(uikit::ButtonType::System);
    button->addTarget(link, "refreshList:", uikit::ControlEvent::TouchUpInside);
    button->tap();
    ASSERT_EQ(scene->refreshed.size(), 1u);
    EXPECT_EQ(scene->refreshed.front(), button.get());

    EXPECT_TRUE(link->performSelector("refreshList:", nullptr));
    EXPECT_EQ(scene->refreshed.size(), 2u);
    EXPECT_FALSE(link->performSelector("noSuchAction:", nullptr));
}

}  // namespace
