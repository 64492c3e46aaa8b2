#include "ui/qrtx_storyboard_link.h"

#include <cstdio>

#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/tab_bar_controller.h"

QRTXStoryboardLink::QRTXStoryboardLink(std::string storyboardName, std::string sceneIdentifier)
    : storyboardName_(std::move(storyboardName)), sceneIdentifier_(std::move(sceneIdentifier)) {}

void QRTXStoryboardLink::awakeFromNib() {
    ViewController::awakeFromNib();

    const auto storyboard = uikit::Storyboard::storyboardWithName(storyboardName_);
    if (!storyboard) {
        std::fprintf(stderr, "QRTXStoryboardLink: no storyboard named \"%s\"\n", storyboardName_.c_str());
        return;
    }
    scene_ = sceneIdentifier_.empty() ? storyboard->instantiateInitialViewController()
                                      : storyboard->instantiateViewControllerWithIdentifier(sceneIdentifier_);
    if (!scene_) return;  // the storyboard has said what is missing

    const uikit::NavigationItem& from = scene_->navigationItem();
    uikit::NavigationItem& to = navigationItem();
    to.title = from.title;
    to.titleView = from.titleView;
    to.prompt = from.prompt;
    to.hidesBackButton = from.hidesBackButton;
    to.backBarButtonItem = from.backBarButtonItem;
    to.rightBarButtonItems = from.rightBarButtonItems;  // the single right item is the first of these
    to.leftBarButtonItems = from.leftBarButtonItems;
    to.leftItemsSupplementBackButton = from.leftItemsSupplementBackButton;

    if (tabBarController()) scene_->setTabBarItem(tabBarItem());

    if (scene_->hasEditButtonItem()) {
        const auto source = scene_->editButtonItem();
        const auto target = editButtonItem();
        target->enabled = source->enabled;
        target->image = source->image;
        target->landscapeImagePhone = source->landscapeImagePhone;
        target->imageInsets = source->imageInsets;
        target->landscapeImagePhoneInsets = source->landscapeImagePhoneInsets;
        target->title = source->title;
        target->tag = source->tag;
        target->target = source->target;
        target->action = source->action;
        target->style = source->style;
        target->possibleTitles = source->possibleTitles;
        target->width = source->width;
        target->customView = source->customView;
        target->tintColor = source->tintColor;
    }

    modalTransitionStyle = scene_->modalTransitionStyle;
    modalPresentationStyle = scene_->modalPresentationStyle;
    definesPresentationContext = scene_->definesPresentationContext;
    providesPresentationContextTransitionStyle = scene_->providesPresentationContextTransitionStyle;
    contentSizeForViewInPopover = scene_->contentSizeForViewInPopover;
    modalInPopover = scene_->modalInPopover;
    hidesBottomBarWhenPushed = scene_->hidesBottomBarWhenPushed;
    editing = scene_->editing;
    wantsFullScreenLayout = scene_->wantsFullScreenLayout;
}

void QRTXStoryboardLink::viewDidLoad() {
    ViewController::viewDidLoad();
    if (!scene_) return;

    const auto own = view();
    const auto embedded = scene_->view();
    const uikit::Rect f = own->frame();
    const uikit::Rect s = embedded->frame();
    embedded->setAutoresizingMask(uikit::AutoresizingFlexibleWidth | uikit::AutoresizingFlexibleHeight);
    embedded->setFrame({s.x - f.x, s.y - f.y, s.width, s.height});

    addChildViewController(scene_);
    own->addSubview(embedded);
    scene_->didMoveToParentViewController(this);
}

bool QRTXStoryboardLink::sceneIsContainer() const {
    return dynamic_cast<uikit::NavigationController*>(scene_.get()) ||
           dynamic_cast<uikit::TabBarController*>(scene_.get());
}

void QRTXStoryboardLink::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (sceneIsContainer()) scene_->viewWillAppear(animated);
}

void QRTXStoryboardLink::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (sceneIsContainer()) scene_->viewDidAppear(animated);
}

void QRTXStoryboardLink::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (sceneIsContainer()) scene_->viewWillDisappear(animated);
}

void QRTXStoryboardLink::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (sceneIsContainer()) scene_->viewDidDisappear(animated);
}

bool QRTXStoryboardLink::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    return scene_ ? scene_->shouldAutorotateToInterfaceOrientation(orientation)
                  : ViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

bool QRTXStoryboardLink::shouldAutorotate() {
    return scene_ ? scene_->shouldAutorotate() : ViewController::shouldAutorotate();
}

unsigned QRTXStoryboardLink::supportedInterfaceOrientations() {
    return scene_ ? scene_->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

bool QRTXStoryboardLink::respondsToSelector(std::string_view selector) const {
    return ViewController::respondsToSelector(selector) || (scene_ && scene_->respondsToSelector(selector));
}

bool QRTXStoryboardLink::performSelector(std::string_view selector, uikit::Responder* sender) {
    if (ViewController::respondsToSelector(selector)) return ViewController::performSelector(selector, sender);
    // The link forwards what its scene answers and refuses the rest, as a proxy does.
    return scene_ && scene_->respondsToSelector(selector) && scene_->performSelector(selector, sender);
}
