#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// A new, empty folder under the system's temporary folder ("<prefix>XXXXXX"); empty on failure.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

// Points ZELVOR_HOME at a fresh folder for one test, so Documents and the user defaults start
// empty, and forgets what the foundation singletons cached from the previous home. The old home
// comes back, and the folder is removed, when the object goes.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // $ZELVOR_HOME/Documents (not made; the file manager makes it on first use).
    std::filesystem::path documents() const { return path_ / "Documents"; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

// Runs the Qt event loop for about `milliseconds`: timers, queued calls and repaints get done.
void runEventLoopFor(int milliseconds);

}  // namespace testsupport
