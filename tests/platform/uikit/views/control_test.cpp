#include "platform/uikit/control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/value_controls.h"

namespace {

using uikit::ControlEvent;
using uikit::Responder;

// A screen-like target answering named actions.
class Target : public Responder {
public:
    Target() {
        registerAction("pressed:", [this](Responder* sender) { senders.push_back(sender); });
    }
    std::vector<Responder*> senders;
};

TEST(TargetAction, SelectorReachesLiveTargetOnlyForItsEvent) {
    auto control = std::make_shared<uikit::Control>();
    auto target = std::make_shared<Target>();
    control->addTarget(target, "pressed:", ControlEvent::TouchUpInside);
    control->sendActionsForControlEvents(ControlEvent::ValueChanged);
    EXPECT_TRUE(target->senders.empty());
    control->sendActionsForControlEvents(ControlEvent::TouchUpInside);
    ASSERT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(target->senders[0], control.get());
}

TEST(TargetAction, TargetIsHeldWeakly) {
    auto control = std::make_shared<uikit::Control>();
    std::weak_ptr<Target> weak;
    {
        auto target = std::make_shared<Target>();
        weak = target;
        control->addTarget(target, "pressed:", ControlEvent::ValueChanged);
    }
    EXPECT_TRUE(weak.expired());
    control->sendActionsForControlEvents(ControlEvent::ValueChanged);  // nothing to call, no crash
}

TEST(TargetAction, CallbacksRunInOrderAndMayRemoveTargets) {
    auto control = std::make_shared<uikit::Control>();
    std::vector<int> calls;
    control->addTarget(
        [&](Responder*) {
            calls.push_back(1);
            control->removeAllTargets();
        },
        ControlEvent::ValueChanged);
    control->addTarget([&](Responder*) { calls.push_back(2); }, ControlEvent::ValueChanged);
    control->sendActionsForControlEvents(ControlEvent::ValueChanged);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    control->sendActionsForControlEvents(ControlEvent::ValueChanged);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(TargetAction, ConnectingASelectorTheTargetDoesNotAnswerFailsNamingIt) {
    auto control = std::make_shared<uikit::Control>();
    control->setTag(7);
    auto target = std::make_shared<Target>();
    try {
        control->addTarget(target, "presed:", ControlEvent::ValueChanged);
        FAIL() << "a misspelt selector was connected";
    } catch (const uikit::UnknownSelectorError& error) {
        EXPECT_STREQ(error.what(), "the target of a uikit::Control tagged 7 does not answer \"presed:\"");
    }
    control->sendActionsForControlEvents(ControlEvent::ValueChanged);
    EXPECT_TRUE(target->senders.empty());
    EXPECT_TRUE(target->respondsToSelector("pressed:"));
}

TEST(TargetActionDeathTest, PerformingAnUnknownSelectorStopsADebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto target = std::make_shared<Target>();
    EXPECT_DEBUG_DEATH(target->performSelector("missing:", nullptr), "nothing answers the selector \"missing:\"");
}

// Setting values from code never fires; the user's gestures do.
TEST(CodeSetters, NeverSendActions) {
    int fired = 0;
    auto count = [&](Responder*) { ++fired; };
    auto segments = std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"a", "b"});
    auto onOff = std::make_shared<uikit::Switch>();
    auto slider = std::make_shared<uikit::Slider>();
    auto stepper = std::make_shared<uikit::Stepper>();
    for (uikit::Control* c : std::vector<uikit::Control*>{segments.get(), onOff.get(), slider.get(), stepper.get()}) {
        c->addTarget(count, ControlEvent::ValueChanged);
    }
    segments->setSelectedSegmentIndex(1);
    onOff->setOn(true);
    slider->setValue(0.5);
    stepper->setValue(3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_TRUE(onOff->isOn());
    EXPECT_EQ(slider->value(), 0.5);
    EXPECT_EQ(stepper->value(), 3);

    segments->tapSegment(0);
    onOff->toggle();
    slider->slideTo(0.25);
    stepper->increment();
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(segments->selectedSegmentIndex(), 0);
    EXPECT_FALSE(onOff->isOn());
    EXPECT_EQ(slider->value(), 0.25);
    EXPECT_EQ(stepper->value(), 4);
}

TEST(ButtonTest, TapSendsTouchDownThenTouchUpInside) {
    auto button = uikit::Button::buttonWithType(uikit::ButtonType::System);
    std::vector<ControlEvent> events;
    button->addTarget([&](Responder*) { events.push_back(ControlEvent::TouchDown); }, ControlEvent::TouchDown);
    button->addTarget([&](Responder*) { events.push_back(ControlEvent::TouchUpInside); }, ControlEvent::TouchUpInside);
    button->tap();
    EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEvent::TouchDown, ControlEvent::TouchUpInside}));
    button->setEnabled(false);
    button->tap();
    EXPECT_EQ(events.size(), 2u);
}

TEST(ButtonTest, StatesFallBackToNormal) {
    uikit::Button button(uikit::ButtonType::Custom);
    button.setTitle("Go");
    button.setTitle("Going", uikit::ControlState::Highlighted);
    button.setTitleColor(uikit::Color::redColor());
    EXPECT_EQ(button.titleForState(uikit::ControlState::Disabled), "Go");
    EXPECT_EQ(button.titleForState(uikit::ControlState::Highlighted), "Going");
    EXPECT_EQ(button.titleColorForState(uikit::ControlState::Selected), uikit::Color::redColor());
    button.setHighlighted(true);
    EXPECT_EQ(button.currentTitle(), "Going");
    button.setHighlighted(false);
    button.setEnabled(false);
    EXPECT_EQ(button.currentState(), uikit::ControlState::Disabled);
    EXPECT_EQ(button.currentTitle(), "Go");
    EXPECT_EQ(uikit::Button(uikit::ButtonType::System).titleColorForState(uikit::ControlState::Normal),
              uikit::Color::tint());
}

TEST(ButtonTest, MousePressHighlightsAndReleaseInsideSends) {
    auto button = std::make_shared<uikit::Button>(uikit::ButtonType::System, uikit::Rect{0, 0, 100, 40});
    button->setTitle("Go");
    int down = 0, up = 0;
    button->addTarget([&](Responder*) { ++down; }, ControlEvent::TouchDown);
    button->addTarget([&](Responder*) { ++up; }, ControlEvent::TouchUpInside);
    uikit::testing::press(*button, {50, 20});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->currentState(), uikit::ControlState::Highlighted);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 0);
    uikit::testing::release(*button, {50, 20});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(up, 1);
}

TEST(SegmentedMouse, ClickPicksTheSegmentUnderTheMouse) {
    auto control =
        std::make_shared<uikit::SegmentedControl>(uikit::Rect{0, 0, 300, 29}, std::vector<std::string>{"a", "b", "c"});
    int changes = 0;
    control->addTarget([&](Responder*) { ++changes; }, ControlEvent::ValueChanged);
    uikit::testing::click(*control, {250, 10});
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 1);
}

TEST(SwitchMouse, ClickToggles) {
    auto onOff = std::make_shared<uikit::Switch>();
    int changes = 0;
    onOff->addTarget([&](Responder*) { ++changes; }, ControlEvent::ValueChanged);
    uikit::testing::click(*onOff, {25, 15});
    EXPECT_TRUE(onOff->isOn());
    EXPECT_EQ(changes, 1);
}

TEST(StepperTest, ClampsOrWrapsAtTheEnds) {
    uikit::Stepper s;
    s.setMinimumValue(0);
    s.setMaximumValue(2);
    int fired = 0;
    s.addTarget([&](Responder*) { ++fired; }, ControlEvent::ValueChanged);
    s.setValue(2);
    s.increment();
    EXPECT_EQ(s.value(), 2);
    EXPECT_EQ(fired, 0);  // nothing changed at the end
    s.setWraps(true);
    s.increment();
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(fired, 1);
    s.setStepValue(-1);  // refused
    EXPECT_EQ(s.stepValue(), 1);
}

TEST(SliderTest, ValueIsClampedToRange) {
    uikit::Slider s;
    s.setMinimumValue(10);
    s.setMaximumValue(20);
    EXPECT_EQ(s.value(), 10);
    s.setValue(25);
    EXPECT_EQ(s.value(), 20);
    s.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s.value(), 10);
}

}  // namespace
