#include "platform/uikit/view.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <memory>

#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/label.h"

namespace {

using uikit::Rect;
using uikit::View;

TEST(ViewTree, SuperviewOwnsSubviewsAndWidgetsFollow) {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto child = std::make_shared<View>(Rect{10, 20, 100, 50});
    root->addSubview(child);
    EXPECT_EQ(child->superview(), root.get());
    ASSERT_EQ(root->subviews().size(), 1u);
    EXPECT_EQ(child->native().widget()->parentWidget(), root->native().widget());
    EXPECT_EQ(child->native().widget()->geometry(), QRect(10, 20, 100, 50));
    EXPECT_TRUE(child->isDescendantOf(root.get()));
    EXPECT_FALSE(root->isDescendantOf(child.get()));
}

TEST(ViewTree, RemovedViewKeepsItsWidgetAndCanBeShownAgain) {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto other = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto child = std::make_shared<uikit::Label>(Rect{0, 0, 100, 20});
    auto grandchild = std::make_shared<View>(Rect{1, 1, 5, 5});
    child->addSubview(grandchild);
    root->addSubview(child);
    QWidget* widget = child->native().widget();

    child->removeFromSuperview();
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_TRUE(root->subviews().empty());
    EXPECT_EQ(widget->parentWidget(), nullptr);
    EXPECT_EQ(child->native().widget(), widget);
    EXPECT_EQ(grandchild->native().widget()->parentWidget(), widget);

    other->addSubview(child);
    EXPECT_EQ(widget->parentWidget(), other->native().widget());
    EXPECT_FALSE(widget->isHidden());
}

TEST(ViewTree, DestroyingSuperviewLeavesReferencedChildIntact) {
    auto child = std::make_shared<View>(Rect{0, 0, 10, 10});
    auto grandchild = std::make_shared<View>(Rect{0, 0, 5, 5});
    child->addSubview(grandchild);
    {
        auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
        root->addSubview(child);
    }
    EXPECT_EQ(child->superview(), nullptr);
    ASSERT_NE(child->native().widget(), nullptr);
    EXPECT_EQ(child->native().widget()->parentWidget(), nullptr);
    EXPECT_EQ(grandchild->superview(), child.get());
    // Using the child again after its old superview is gone must be safe.
    auto again = std::make_shared<View>(Rect{0, 0, 50, 50});
    again->addSubview(child);
    child->setFrame({1, 2, 3, 4});
    EXPECT_EQ(child->native().widget()->geometry(), QRect(1, 2, 3, 4));
}

TEST(ViewTree, AddingToAnotherSuperviewMovesTheView) {
    auto a = std::make_shared<View>();
    auto b = std::make_shared<View>();
    auto child = std::make_shared<View>();
    a->addSubview(child);
    b->addSubview(child);
    EXPECT_TRUE(a->subviews().empty());
    EXPECT_EQ(child->superview(), b.get());
    // A cycle is refused.
    child->addSubview(b);
    EXPECT_EQ(b->superview(), nullptr);
}

TEST(ViewTree, InsertAndBringToFrontKeepOrder) {
    auto root = std::make_shared<View>();
    auto a = std::make_shared<View>();
    auto b = std::make_shared<View>();
    auto c = std::make_shared<View>();
    root->addSubview(a);
    root->addSubview(b);
    root->insertSubview(c, 0);
    ASSERT_EQ(root->subviews().size(), 3u);
    EXPECT_EQ(root->subviews()[0], c);
    root->bringSubviewToFront(c.get());
    EXPECT_EQ(root->subviews().back(), c);
    root->insertSubview(a, 99);
    EXPECT_EQ(root->subviews().back(), a);
    EXPECT_EQ(root->subviews().size(), 3u);
}

TEST(ViewTree, ViewWithTagSearchesDepthFirst) {
    auto root = std::make_shared<View>();
    root->setTag(1);
    auto a = std::make_shared<View>();
    a->setTag(2);
    auto deep = std::make_shared<View>();
    deep->setTag(7);
    auto b = std::make_shared<View>();
    b->setTag(7);
    a->addSubview(deep);
    root->addSubview(a);
    root->addSubview(b);
    EXPECT_EQ(root->viewWithTag(1), root);
    EXPECT_EQ(root->viewWithTag(7), deep);
    EXPECT_EQ(root->viewWithTag(42), nullptr);
    EXPECT_EQ(b->viewWithTag(2), nullptr);
}

TEST(ViewProperties, HiddenAndAlphaDecideWhatIsShown) {
    auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto child = std::make_shared<View>(Rect{0, 0, 10, 10});
    root->addSubview(child);
    EXPECT_FALSE(child->native().widget()->isHidden());
    child->setHidden(true);
    EXPECT_TRUE(child->isHidden());
    EXPECT_TRUE(child->native().widget()->isHidden());
    child->setHidden(false);
    child->setAlpha(0);
    EXPECT_EQ(child->alpha(), 0);
    EXPECT_FALSE(child->isHidden());
    EXPECT_TRUE(child->native().widget()->isHidden());
    child->setAlpha(7);  // clamped
    EXPECT_EQ(child->alpha(), 1);
    EXPECT_FALSE(child->native().widget()->isHidden());
    // A parentless view never shows itself as a window of its own.
    auto lone = std::make_shared<View>(Rect{0, 0, 10, 10});
    EXPECT_FALSE(lone->native().widget()->isVisible());
}

struct AutoresizeCase {
    unsigned mask;
    Rect before;
    Rect after;  // when the superview grows from 100x100 to 200x150
};

class Autoresizing : public testing::TestWithParam<AutoresizeCase> {};

TEST_P(Autoresizing, SubviewFollowsSuperview) {
    const auto& c = GetParam();
    auto root = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto child = std::make_shared<View>(c.before);
    child->setAutoresizingMask(c.mask);
    root->addSubview(child);
    root->setFrame({0, 0, 200, 150});
    EXPECT_EQ(child->frame(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Autoresizing,
    testing::Values(AutoresizeCase{uikit::AutoresizingNone, {10, 10, 20, 20}, {10, 10, 20, 20}},
                    AutoresizeCase{uikit::AutoresizingFlexibleWidth, {10, 10, 80, 20}, {10, 10, 180, 20}},
                    AutoresizeCase{uikit::AutoresizingFlexibleLeftMargin, {10, 10, 80, 20}, {110, 10, 80, 20}},
                    AutoresizeCase{uikit::AutoresizingFlexibleWidth | uikit::AutoresizingFlexibleHeight,
                                   {0, 0, 100, 100}, {0, 0, 200, 150}},
                    AutoresizeCase{uikit::AutoresizingFlexibleTopMargin, {0, 80, 100, 20}, {0, 130, 100, 20}},
                    AutoresizeCase{uikit::AutoresizingFlexibleLeftMargin | uikit::AutoresizingFlexibleRightMargin,
                                   {25, 0, 50, 10}, {75, 0, 50, 10}}));

TEST(ViewGeometry, CenterAndBounds) {
    View v(Rect{10, 20, 40, 60});
    EXPECT_EQ(v.bounds(), (Rect{0, 0, 40, 60}));
    EXPECT_EQ(v.center(), (uikit::Point{30, 50}));
    v.setCenter({100, 100});
    EXPECT_EQ(v.frame(), (Rect{80, 70, 40, 60}));
}

TEST(ViewGeometry, NonFiniteFramesDoNotReachTheWidget) {
    View v;
    v.setFrame({std::numeric_limits<double>::quiet_NaN(), 1e300, -5, std::numeric_limits<double>::infinity()});
    const QRect g = v.native().widget()->geometry();
    EXPECT_GE(g.width(), 0);
    EXPECT_GE(g.height(), 0);
}

TEST(ViewRendering, RendersBackgroundAndSubviewsToPng) {
    auto root = std::make_shared<View>(Rect{0, 0, 40, 20});
    root->setBackgroundColor(uikit::Color::rgba(1, 0, 0));
    auto child = std::make_shared<View>(Rect{20, 0, 20, 20});
    child->setBackgroundColor(uikit::Color::rgba(0, 0, 1));
    root->addSubview(child);
    const auto path = std::filesystem::temp_directory_path() / "zelvor_view_render_test.png";
    ASSERT_TRUE(root->renderToPng(path.string(), 2));
    QImage image(QString::fromStdString(path.string()));
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(QColor(image.pixel(10, 20)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(70, 20)), QColor(0, 0, 255));
    std::filesystem::remove(path);
}

}  // namespace
