// What holds for every active-circuit screen: the menu lists them in order and opens each,
// unloading lets go of every outlet, and no input, however extreme, shows "inf" or "nan" or
// raises an alert that is not one of the screen's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/value_controls.h"
#include "platform/uikit/view_controller.h"
#include "tests/calculators/active/active_test_support.h"
#include "tests/calculators/passive/passive_test_support.h"
#include "ui/menu_catalog.h"

namespace {

struct ActiveScreen {
    const char* identifier;
    const char* menuTitle;
    std::size_t outlets;
    std::set<std::string> messages;  // every parameter-error message the screen may raise
    friend void PrintTo(const ActiveScreen& s, std::ostream* out) { *out << s.identifier; }
};

const std::vector<ActiveScreen>& activeScreens() {
    static const std::vector<ActiveScreen> screens{
        {"QRTXLM317",
         "Adjustable regulator",
         11,
         {"Vin can't be more than 30V!", "Vin can't be less than 2V!", "Vout can't be less than 1.25V!",
          "Vout must be less than Vin - 1.5V", "R1 can't be ZERO!", "R2 can't be ZERO!",
          "In this configuration Vout is always not less than 1.25V!"}},
        {"QRTXSimpleVoltageRegulator",
         "Zener regulator",
         13,
         {"Vinmin can't be less than Vout + 3V", "Vinmax can't be less than Vinmin"}},
        {"QRTXLM317Current",
         "Constant-current source",
         8,
         {"Current can't be lower than 1µA", "Current can't be great than 5A", "Resistor can't be lower than 0.25Ω"}},
        {"QRTXOpAmpsNegative",
         "Inverting amplifier",
         13,
         {"R1 can't be ZERO!", "R2 can't be ZERO!", "Vin can't be ZERO!",
          "In this configuration gain must be always greater than 0",
          "In this configuration Vout must be always greater than Vin and have different sign",
          "In this configuration Vout and Vin must have different sign always"}},
        {"QRTXOpAmpsPositive",
         "Non-inverting amplifier",
         13,
         {"R1 can't be ZERO!", "R2 can't be ZERO!", "Vin can't be ZERO!",
          "In this configuration gain must be always greater than 1"}},
        {"QRTXNE555_1",
         "Astable timer",
         17,
         {"R1 can't be lower than 1kΩ", "R1 can't be greater than 10MΩ", "R2 can't be lower than 1kΩ",
          "R2 can't be greater than 10MΩ", "C1 can't be lower than 1pF", "C1 can't be greater than 470µF",
          "Duty Cycle can't be lower than 50.1% in this configuration!",
          "Duty Cycle can't be lower than 0.1% in this configuration!",
          "Duty Cycle can't be greater than 99.9% in this configuration!", "Frequerency (f) can't be lower than 0.1 Hz",
          "Frequerency (f) can't be greater than 500 kHz",
          "Result is out of right range (1kΩ ÷ 10MΩ) for this configuration!"}},
        {"QRTXNE555MonoStable", "Monostable timer", 10, {}},
    };
    return screens;
}

TEST(ActiveMenu, ListsTheSevenInOrderAndOpensEach) {
    std::vector<std::string> listed;
    for (const auto& entry : storyboards::menuEntries(storyboards::MenuSection::Calculators)) {
        const bool ours = std::any_of(activeScreens().begin(), activeScreens().end(),
                                      [&](const ActiveScreen& s) { return entry.sceneIdentifier == s.identifier; });
        if (!ours) continue;
        listed.push_back(entry.title);
        auto storyboard = uikit::Storyboard::storyboardWithName(entry.storyboard);
        ASSERT_NE(storyboard, nullptr);
        auto screen = storyboard->instantiateViewControllerWithIdentifier(entry.sceneIdentifier);
        ASSERT_NE(screen, nullptr) << entry.sceneIdentifier;
        screen->view();
        EXPECT_EQ(screen->title(), entry.title);
        uikit::AlertView::discardAllForTesting();
    }
    std::vector<std::string> expected;
    for (const ActiveScreen& s : activeScreens()) expected.push_back(s.menuTitle);
    EXPECT_EQ(listed, expected);
}

class ActiveScreens : public ::testing::TestWithParam<ActiveScreen> {
protected:
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }
};

TEST_P(ActiveScreens, UnloadLetsGoOfEveryOutlet) {
    auto screen = passive_test::makeScreen<uikit::ViewController>(GetParam().identifier);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->unconnectedOutlets().empty());
    screen->viewDidUnload();
    EXPECT_EQ(screen->unconnectedOutlets().size(), GetParam().outlets);
}

bool showsNonFinite(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Types extreme texts into every field under every segment of every control, ending each edit,
// and then drags the sliders and flips the switches to their ends.
TEST_P(ActiveScreens, ExtremeInputShowsNoInfinityAndOnlyItsOwnAlerts) {
    const ActiveScreen& s = GetParam();
    auto screen = passive_test::makeScreen<uikit::ViewController>(s.identifier);
    ASSERT_NE(screen, nullptr);
    const auto root = screen->view();
    const auto fields = active_test::controlsOf<uikit::TextField>(root);
    const auto labels = active_test::controlsOf<uikit::Label>(root);
    const auto segments = active_test::controlsOf<uikit::SegmentedControl>(root);
    const auto sliders = active_test::controlsOf<uikit::Slider>(root);
    const auto switches = active_test::controlsOf<uikit::Switch>(root);
    const std::vector<std::string> texts{"", "0", "12345678901234567890", "-12345678901234567890", "0.0000000001"};
    ASSERT_FALSE(fields.empty());
    ASSERT_FALSE(segments.empty());
    int choice = 0;
    int alertsSeen = 0;

    const auto check = [&](const std::string& step) {
        for (const auto& field : fields) EXPECT_FALSE(showsNonFinite(field->text())) << step << ": " << field->text();
        for (const auto& label : labels) EXPECT_FALSE(showsNonFinite(label->text())) << step << ": " << label->text();
        // Answer a goal-choice alert with either button, then read what is left.
        for (const auto& alert : uikit::AlertView::pendingAlerts()) {
            if (alert->title() == "Select goal") alert->pressButton(choice++ % 2);
        }
        for (const auto& alert : uikit::AlertView::pendingAlerts()) {
            if (alert->title() == "Select goal") continue;
            ++alertsSeen;
            EXPECT_EQ(alert->title(), "Error in parameters") << step;
            EXPECT_TRUE(s.messages.count(alert->message())) << step << ": " << alert->message();
        }
        for (const auto& field : fields) EXPECT_FALSE(showsNonFinite(field->text())) << step << ": " << field->text();
        uikit::AlertView::discardAllForTesting();
    };

    for (const auto& control : segments) {
        for (std::size_t index = 0; index < control->numberOfSegments(); ++index) {
            const std::size_t last = control->numberOfSegments() - 1;
            for (const bool largest : {false, true}) {
                for (const auto& other : segments) {
                    if (other != control) other->setSelectedSegmentIndex(largest ? other->numberOfSegments() - 1 : 0);
                }
                control->tapSegment(index);
                for (const auto& field : fields) {
                    for (const std::string& text : texts) {
                        field->setText(text);
                        field->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
                        check(std::to_string(index) + "/" + std::to_string(last) + " '" + text + "'");
                    }
                }
            }
        }
    }
    // Each slider end with each switch state: the switches flip twice per end.
    for (const auto& slider : sliders) {
        for (const double value : {0.0, 1.0, 0.5}) {
            for (int flip = 0; flip < 2; ++flip) {
                for (const auto& toggle : switches) {
                    toggle->toggle();
                    check("switch");
                }
                slider->slideTo(value);
                check("slider " + std::to_string(value));
            }
        }
    }
    if (!s.messages.empty()) {
        EXPECT_GT(alertsSeen, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ActiveScreens, ::testing::ValuesIn(activeScreens()),
                         [](const auto& p) { return std::string(p.param.identifier); });

}  // namespace
