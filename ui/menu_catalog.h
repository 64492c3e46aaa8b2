#pragma once

#include <string>
#include <vector>

namespace storyboards {

// The menus of the main storyboard list every screen that is built; each screen's scene file
// adds its entry here, so a new screen needs no edit of the menus.
enum class MenuSection { Calculators, Converters, Decoders, Reference, Semiconductors, Microcontrollers };

struct MenuEntry {
    MenuSection section;
    std::string title;            // English key of the string table
    std::string storyboard;       // where the scene is registered
    std::string sceneIdentifier;  // the scene to push
    int order = 0;                // position in its menu, ascending
};

void registerMenuEntry(MenuEntry entry);
// The entries of one menu in their order.
std::vector<MenuEntry> menuEntries(MenuSection section);

struct MenuEntryRegistration {
    explicit MenuEntryRegistration(MenuEntry entry) { registerMenuEntry(std::move(entry)); }
};

// The storyboard that holds the root tab bar and the menus; screens register their scenes in it.
inline constexpr const char* kMainStoryboard = "MainStoryboard";
// The library tab's own storyboard, shown in the main one through a storyboard link.
inline constexpr const char* kDecodersStoryboard = "DecodersStoryboard";

}  // namespace storyboards
