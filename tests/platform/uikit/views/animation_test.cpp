#include "platform/uikit/view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/foundation/run_loop.h"
#include "platform/uikit/detail/testing.h"

namespace {

using uikit::Rect;
using uikit::View;

class Animations : public testing::Test {
protected:
    void SetUp() override { saved = View::animationsCompleteImmediately(); }
    void TearDown() override { View::setAnimationsCompleteImmediately(saved); }
    bool saved = false;
};

TEST_F(Animations, ImmediateSwitchAppliesChangesAndCompletesBeforeReturning) {
    View::setAnimationsCompleteImmediately(true);
    auto parent = std::make_shared<View>(Rect{0, 0, 300, 300});
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    parent->addSubview(view);
    std::vector<bool> completions;
    View::animate(
        0.3, uikit::AnimationCurve::EaseOut,
        [&] {
            view->setFrame({50, 60, 70, 80});
            view->setAlpha(0.5);
        },
        [&](bool finished) { completions.push_back(finished); });
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(view->frame(), (Rect{50, 60, 70, 80}));
    EXPECT_EQ(uikit::testing::widgetGeometry(*view), (Rect{50, 60, 70, 80}));
    EXPECT_EQ(view->alpha(), 0.5);
}

TEST_F(Animations, ModelValueIsFinalAtOnceWhileTheWidgetMoves) {
    View::setAnimationsCompleteImmediately(false);
    auto parent = std::make_shared<View>(Rect{0, 0, 300, 300});
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    parent->addSubview(view);
    int completions = 0;
    bool finishedFlag = false;
    View::animate(
        0.05,
        [&] {
            view->setFrame({100, 100, 10, 10});
        },
        [&](bool finished) {
            ++completions;
            finishedFlag = finished;
        });
    EXPECT_EQ(view->frame(), (Rect{100, 100, 10, 10}));
    EXPECT_EQ(uikit::testing::widgetGeometry(*view), (Rect{0, 0, 10, 10}));  // still where it started
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(foundation::processEventsUntil([&] { return completions > 0; }, 10000));
    foundation::processPendingEvents();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(finishedFlag);
    EXPECT_EQ(uikit::testing::widgetGeometry(*view), (Rect{100, 100, 10, 10}));
}

TEST_F(Animations, ChangeWithoutAnimationCutsTheRunningOneShort) {
    View::setAnimationsCompleteImmediately(false);
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::vector<bool> completions;
    View::animate(
        60, [&] { view->setAlpha(0.2); }, [&](bool finished) { completions.push_back(finished); });
    view->setAlpha(1);
    EXPECT_TRUE(foundation::processEventsUntil([&] { return !completions.empty(); }, 10000));
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(view->alpha(), 1);
}

TEST_F(Animations, DestroyingTheViewEndsItsAnimation) {
    View::setAnimationsCompleteImmediately(false);
    std::vector<bool> completions;
    {
        auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
        View::animate(
            60, [&] { view->setBackgroundColor(uikit::Color::redColor()); },
            [&](bool finished) { completions.push_back(finished); });
    }
    EXPECT_TRUE(foundation::processEventsUntil([&] { return !completions.empty(); }, 10000));
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(Animations, BlockWithoutChangesStillCompletesOnce) {
    View::setAnimationsCompleteImmediately(false);
    int completions = 0;
    View::animate(
        0.01, [] {}, [&](bool) { ++completions; });
    EXPECT_TRUE(foundation::processEventsUntil([&] { return completions > 0; }, 10000));
    foundation::processPendingEvents();
    EXPECT_EQ(completions, 1);
}

}  // namespace
