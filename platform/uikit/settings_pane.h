#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/value.h"

namespace uikit {

// One entry of the application's settings pane, as Settings.bundle/Root.plist describes it.
struct SettingsSpecifier {
    enum class Kind { Group, ToggleSwitch, MultiValue };
    Kind kind = Kind::Group;
    std::string key;
    std::string title;
    std::string footer;  // groups only
    foundation::Value defaultValue;
    foundation::Value trueValue = true;  // toggles
    foundation::Value falseValue = false;
    std::vector<std::string> titles;  // multi-values: shown titles and the values they store
    std::vector<foundation::Value> values;
};

// The stand-in for the application's pane in the phone's Settings: it shows the entries of
// Settings.bundle/Root.plist and writes each change to the user defaults at once. As on the
// phone, the application reads them at its next start.
class SettingsPane {
public:
    static std::string rootPlistPath();
    // The entries of a Root.plist; entries of unknown kinds or without a key are left out.
    static std::vector<SettingsSpecifier> readSpecifiers(const std::string& path);
    static std::vector<SettingsSpecifier> specifiers();

    // The stored value, or the entry's default when nothing is stored.
    static foundation::Value currentValue(const SettingsSpecifier& specifier);
    static bool isOn(const SettingsSpecifier& toggle);
    static void setOn(const SettingsSpecifier& toggle, bool on);
    // The index of the stored value among the entry's values (the default's when none is stored).
    static std::optional<std::size_t> chosenIndex(const SettingsSpecifier& multiValue);
    static bool choose(const SettingsSpecifier& multiValue, std::size_t index);

    // Opens the pane over the key window and returns at once; a second call raises it.
    static void show();
    static bool isShown();
    static void close();
};

}  // namespace uikit
