#pragma once

// Shared steps of the decoder screen tests: make a screen from its scene, pick picker rows as
// the user would, and read the band pictures shown.

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/storyboard.h"
#include "resources/storyboards/menu_catalog.h"

namespace decoders_test {

// The screen of a scene, its view loaded (viewDidLoad has run).
template <class Screen>
std::shared_ptr<Screen> makeScreen(const std::string& identifier) {
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    if (!storyboard) return nullptr;
    auto screen = std::dynamic_pointer_cast<Screen>(storyboard->instantiateViewControllerWithIdentifier(identifier));
    if (screen) screen->view();
    return screen;
}

// The user turns each column to its row, left to right.
inline void pickRows(uikit::PickerView& picker, const std::vector<int64_t>& rows) {
    for (std::size_t column = 0; column < rows.size(); ++column) {
        picker.userSelectRow(rows[column], static_cast<int64_t>(column));
    }
}

// The bundle name of the picture an image view shows; empty when it shows none.
inline std::string picture(const uikit::ImageView& view) {
    const auto image = view.image();
    return image ? image->name() : std::string();
}

inline std::vector<std::string> pictures(const std::vector<std::shared_ptr<uikit::ImageView>>& views) {
    std::vector<std::string> names;
    for (const auto& view : views) names.push_back(view ? picture(*view) : "<no outlet>");
    return names;
}

// Switches the device to the pad idiom for one test.
class PadIdiom {
public:
    PadIdiom() : previous_(uikit::Device::current().userInterfaceIdiom()) {
        uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    }
    ~PadIdiom() { uikit::Device::current().setUserInterfaceIdiom(previous_); }
    PadIdiom(const PadIdiom&) = delete;
    PadIdiom& operator=(const PadIdiom&) = delete;

private:
    uikit::UserInterfaceIdiom previous_;
};

}  // namespace decoders_test
