#pragma once

// Shared steps of the passive calculator screen tests: make a screen from its scene, type into
// fields as the user would, and read the alerts and the goal styles.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/device.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/text_field.h"
#include "resources/storyboards/menu_catalog.h"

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

// Sets a text without ending the edit (the next edit or action reads it).
inline void put(uikit::TextField& field, const std::string& text) { field.setText(text); }

// The user types a text and ends the edit.
inline void enter(uikit::TextField& field, const std::string& text) {
    field.setText(text);
    field.sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
}

// Picks a segment from code, without an action (the next computation reads it).
inline void pick(uikit::SegmentedControl& control, int64_t index) { control.setSelectedSegmentIndex(index); }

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
        return ::testing::AssertionFailure() << "background " << shown.red << ' ' << shown.green << ' ' << shown.blue
                                             << ' ' << shown.alpha;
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

// Resets the device idiom after a test that switched to the pad.
struct PhoneIdiom {
    ~PhoneIdiom() { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone); }
};

}  // namespace passive_test
