#include "platform/uikit/settings_pane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/foundation/user_defaults.h"
#include "tests/support/test_home.h"

namespace {

using Kind = uikit::SettingsSpecifier::Kind;

const uikit::SettingsSpecifier* find(const std::vector<uikit::SettingsSpecifier>& all, const std::string& key) {
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.key == key; });
    return it == all.end() ? nullptr : &*it;
}

class SettingsPaneTest : public ::testing::Test {
protected:
    testsupport::TemporaryHome home;
    std::vector<uikit::SettingsSpecifier> specifiers = uikit::SettingsPane::specifiers();
};

TEST_F(SettingsPaneTest, PaneOffersTheLanguageOverrideAndTheLanguages) {
    const auto* override = find(specifiers, "lang_override");
    ASSERT_NE(override, nullptr);
    EXPECT_EQ(override->kind, Kind::ToggleSwitch);
    EXPECT_EQ(override->title, "Language override");
    const auto* language = find(specifiers, "locale_manual");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->kind, Kind::MultiValue);
    EXPECT_EQ(language->titles,
              (std::vector<std::string>{"English", "German", "French", "Spanish", "Italian", "Russian"}));
    ASSERT_EQ(language->values.size(), 6u);
    EXPECT_EQ(language->values[1], foundation::Value("de"));
}

TEST_F(SettingsPaneTest, ChangesAreWrittenToTheDefaultsAtOnceInTheFormTheAppReads) {
    const auto* override = find(specifiers, "lang_override");
    const auto* language = find(specifiers, "locale_manual");
    ASSERT_NE(override, nullptr);
    ASSERT_NE(language, nullptr);
    auto& defaults = foundation::UserDefaults::standard();
    EXPECT_FALSE(uikit::SettingsPane::isOn(*override));
    EXPECT_TRUE(defaults.objectForKey("lang_override").isNull());  // nothing stored until changed
    EXPECT_EQ(uikit::SettingsPane::chosenIndex(*language), std::optional<std::size_t>(0));

    uikit::SettingsPane::setOn(*override, true);
    EXPECT_TRUE(uikit::SettingsPane::choose(*language, 5));
    EXPECT_FALSE(uikit::SettingsPane::choose(*language, 6));
    EXPECT_EQ(defaults.integerForKey("lang_override"), 1);
    EXPECT_EQ(defaults.stringForKey("locale_manual"), std::optional<std::string>("ru"));

    // What a fresh start reads from the file.
    foundation::UserDefaults::resetStandardForTesting();
    EXPECT_EQ(foundation::UserDefaults::standard().integerForKey("lang_override"), 1);
    EXPECT_TRUE(uikit::SettingsPane::isOn(*override));
    EXPECT_EQ(uikit::SettingsPane::chosenIndex(*language), std::optional<std::size_t>(5));
    uikit::SettingsPane::setOn(*override, false);
    EXPECT_EQ(foundation::UserDefaults::standard().integerForKey("lang_override"), 0);
}

TEST_F(SettingsPaneTest, DamagedOrMissingPaneGivesNoEntries) {
    EXPECT_TRUE(uikit::SettingsPane::readSpecifiers((home.path() / "missing.plist").string()).empty());
}

TEST_F(SettingsPaneTest, PaneOpensWithoutBlocking) {
    uikit::SettingsPane::show();
    EXPECT_TRUE(uikit::SettingsPane::isShown());
    uikit::SettingsPane::show();  // raised, not opened twice
    uikit::SettingsPane::close();
    EXPECT_FALSE(uikit::SettingsPane::isShown());
}

}  // namespace
