#include "tests/support/test_home.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/foundation/home.h"
#include "platform/foundation/run_loop.h"

namespace testsupport {

std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return {};
    return std::filesystem::path(buffer.data());
}

TemporaryHome::TemporaryHome() {
    if (const char* old = std::getenv("ZELVOR_HOME")) previous_ = old;
    path_ = makeTemporaryFolder("zelvor-home-");
    setenv("ZELVOR_HOME", path_.c_str(), 1);
    foundation::resetHomeForTesting();
}

TemporaryHome::~TemporaryHome() {
    if (previous_) {
        setenv("ZELVOR_HOME", previous_->c_str(), 1);
    } else {
        unsetenv("ZELVOR_HOME");
    }
    foundation::resetHomeForTesting();
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

void runEventLoopFor(int milliseconds) {
    foundation::processEventsUntil([] { return false; }, milliseconds < 0 ? 0 : milliseconds);
}

}  // namespace testsupport
