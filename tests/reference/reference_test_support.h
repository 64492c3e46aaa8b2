#pragma once

// Shared steps of the reference library's screen tests: a bundle of the test's own, and a
// screen made from its scene with its view loaded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/bundle.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/device.h"
#include "platform/uikit/storyboard.h"
#include "tests/support/test_home.h"
#include "ui/menu_catalog.h"

namespace reference_test {

// Points the main bundle at a fresh folder (html/, images/, plists/, strings/en.lproj/) for
// the object's life, and back to the old one after.
class TemporaryBundle {
public:
    TemporaryBundle() : root_(testsupport::makeTemporaryFolder("zelvor_reference_bundle_")) {
        for (const char* sub : {"html", "images", "plists", "strings/en.lproj"}) {
            std::filesystem::create_directories(root_ / sub);
        }
        if (const char* old = std::getenv("ZELVOR_BUNDLE")) previous_ = old;
        ::setenv("ZELVOR_BUNDLE", root_.c_str(), 1);
        foundation::Bundle::resetMainForTesting();
    }
    ~TemporaryBundle() {
        if (previous_) {
            ::setenv("ZELVOR_BUNDLE", previous_->c_str(), 1);
        } else {
            ::unsetenv("ZELVOR_BUNDLE");
        }
        foundation::Bundle::resetMainForTesting();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryBundle(const TemporaryBundle&) = delete;
    TemporaryBundle& operator=(const TemporaryBundle&) = delete;

    // Writes a file under the bundle ("html/rs232.html").
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // The string table's entries, in the platform's .strings format.
    void strings(const std::string& entries) const {
        write("strings/en.lproj/Localizable.strings", entries);
        foundation::Bundle::main().reloadStringTable();
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::optional<std::string> previous_;
};

// The screen of a main-storyboard scene, its view loaded.
template <class Screen>
std::shared_ptr<Screen> makeScreen(const std::string& identifier) {
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    if (!storyboard) return nullptr;
    auto screen = std::dynamic_pointer_cast<Screen>(storyboard->instantiateViewControllerWithIdentifier(identifier));
    if (screen) screen->view();
    return screen;
}

// Puts the device back to a phone when a test that switched to the pad ends.
struct PhoneAfterwards {
    ~PhoneAfterwards() { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone); }
};

}  // namespace reference_test
