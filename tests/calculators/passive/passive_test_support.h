#pragma once

// Shared steps of the passive calculator screen tests: make a screen from its scene, type into
// fields as the user would, and read the fields, the alerts and the goal styles.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/device.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/text_field.h"
#include "ui/menu_catalog.h"

namespace passive_test {

// The screen of a scene, its view loaded (viewDidLoad has run); alerts of the first
// computation are discarded.
template <class Screen>
std::shared_ptr<Screen> makeScreen(const std::string& identifier) {
    uikit::AlertView::discardAllForTesting();
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    if (!storyboard) return nullptr;
    auto screen = std::dynamic_pointer_cast<Screen>(storyboard->instantiateViewControllerWithIdentifier(identifier));
    if (screen) screen->view();
    uikit::AlertView::discardAllForTesting();
    return screen;
}

// A fixture with a fresh screen of the scene `identifier` for every test; alerts left open are
// discarded after each. Parameterised tests pass ::testing::TestWithParam<Case> as the base.
template <class Screen, class Base = ::testing::Test>
class ScreenTest : public Base {
protected:
    explicit ScreenTest(std::string identifier) : identifier_(std::move(identifier)) {}
    void SetUp() override {
        screen = makeScreen<Screen>(identifier_);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }

    std::shared_ptr<Screen> screen;

private:
    std::string identifier_;
};

// Leaves in the field what typing the text there would leave, through the field's keyboard
// filter, without taking the focus or ending an edit (the next edit or action reads it).
inline void put(uikit::TextField& field, const std::string& text) {
    field.setText(uikit::TextField::admittedTyping(field.keyboardType(), text));
}

// The user clears the field, types the text key by key through the keyboard's filter and ends
// the edit (the field's editing action runs). A disabled field takes no typing, so a test that
// types there is mistaken.
inline void enter(uikit::TextField& field, const std::string& text) {
    if (!field.isEnabled()) {
        ADD_FAILURE() << "typing into a disabled field";
        return;
    }
    field.setText({});
    field.typeText(text);
    field.resignFirstResponder();
}

// Ends the editing as a person does once the inputs are filled: the first of the fields that
// takes typing (the goal's computed field does not) is typed again with its own text.
inline void retypeFirstInput(std::initializer_list<uikit::TextField*> fields) {
    for (uikit::TextField* field : fields) {
        if (field->isEnabled()) {
            enter(*field, field->text());
            return;
        }
    }
    ADD_FAILURE() << "no field takes typing";
}

// Picks a segment from code, without an action (the next computation reads it).
inline void pick(uikit::SegmentedControl& control, int64_t index) { control.setSelectedSegmentIndex(index); }

// What the user puts into a value row: the text and the multiplier's segment.
struct Typed {
    std::string text;
    int64_t segment = 0;
};

// Puts the text and picks the segment, neither with an action.
inline void type(uikit::TextField& field, uikit::SegmentedControl& multiplier, const Typed& typed) {
    put(field, typed.text);
    pick(multiplier, typed.segment);
}

// The messages of the alerts shown and not closed, oldest first; each is checked to be the
// parameter-error alert with one "OK" button.
inline std::vector<std::string> parameterAlerts() {
    std::vector<std::string> messages;
    for (const auto& alert : uikit::AlertView::pendingAlerts()) {
        EXPECT_EQ(alert->title(), "Error in parameters");
        EXPECT_EQ(alert->numberOfButtons(), 1u);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), "OK");
        messages.push_back(alert->message());
    }
    return messages;
}

// Whether a field (and its multiplier) carries the computed style or the input style; a failure
// names what differs.
inline ::testing::AssertionResult hasStyle(bool computed, const uikit::TextField& field,
                                           const uikit::SegmentedControl* multiplier) {
    const auto border = computed ? uikit::TextBorderStyle::None : uikit::TextBorderStyle::RoundedRect;
    const auto background = computed ? graphics::Color::clear() : graphics::Color::whiteColor();
    if (field.isEnabled() == computed) return ::testing::AssertionFailure() << "enabled " << field.isEnabled();
    if (field.borderStyle() != border) return ::testing::AssertionFailure() << "border style";
    const graphics::Color shown = field.backgroundColor();
    if (!(shown == background)) {
        return ::testing::AssertionFailure()
               << "background " << shown.red << ' ' << shown.green << ' ' << shown.blue << ' ' << shown.alpha;
    }
    if (multiplier && multiplier->isEnabled() == computed) {
        return ::testing::AssertionFailure() << "multiplier enabled " << multiplier->isEnabled();
    }
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult hasComputedStyle(const uikit::TextField& field,
                                                   const uikit::SegmentedControl* multiplier) {
    return hasStyle(true, field, multiplier);
}
inline ::testing::AssertionResult hasInputStyle(const uikit::TextField& field,
                                                const uikit::SegmentedControl* multiplier) {
    return hasStyle(false, field, multiplier);
}

// A value field with its multiplier, as the goal selector styles it.
using GoalField = std::pair<uikit::TextField*, uikit::SegmentedControl*>;

// Taps each goal of the selector in turn: the goal's field must carry the computed style and
// every other field the input style.
inline void expectGoalStyles(uikit::SegmentedControl& selector, const std::vector<GoalField>& fieldsByGoal) {
    for (std::size_t goal = 0; goal < fieldsByGoal.size(); ++goal) {
        selector.tapSegment(goal);
        for (std::size_t i = 0; i < fieldsByGoal.size(); ++i) {
            const auto& [field, multiplier] = fieldsByGoal[i];
            EXPECT_TRUE(hasStyle(i == goal, *field, multiplier)) << "goal " << goal << ", field " << i;
        }
    }
}

// What one field shows: its text, its selected segment and its unit label.
struct Shown {
    std::string text;
    int64_t segment = 0;
    std::string unit;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << '"' << s.text << "\" segment " << s.segment << " \"" << s.unit << '"';
    }
};

// What a value row shows after a computation.
inline Shown shown(const uikit::TextField& field, const uikit::SegmentedControl& multiplier, const uikit::Label& unit) {
    return {field.text(), multiplier.selectedSegmentIndex(), unit.text()};
}

// Resets the device idiom after a test that switched to the pad.
struct PhoneIdiom {
    ~PhoneIdiom() { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone); }
};

}  // namespace passive_test
