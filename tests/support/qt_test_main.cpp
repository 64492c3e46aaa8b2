// The main of every test binary that needs a Qt application: one offscreen application for the
// whole run, a throw-away home so that no test reads or writes the user's real settings,
// animations that finish at once so completions run in order, and no network route.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/network/reachability.h"
#include "platform/uikit/application.h"
#include "platform/uikit/view.h"
#include "tests/support/test_home.h"

// Defined in sanitizer_defaults.cpp; referenced here so the linker takes that file out of the
// support library (nothing else refers to it).
extern "C" const char* __lsan_default_suppressions();

int main(int argc, char** argv) {
    const char* (*volatile suppressions)() = &__lsan_default_suppressions;
    (void)suppressions;
    // gtest first, so that --gtest_list_tests (test discovery) needs no display at all.
    ::testing::InitGoogleTest(&argc, argv);

    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::error_code error;
    const std::filesystem::path home = testsupport::makeTemporaryFolder("zelvor-tests-");
    if (home.empty()) {
        std::fprintf(stderr, "cannot make a temporary home for the tests\n");
        return 1;
    }
    setenv("ZELVOR_HOME", home.c_str(), 1);

    uikit::startHeadless(argc, argv);
    uikit::View::setAnimationsCompleteImmediately(true);
    // No screen looks at the machine's network: a route exists only where a test says so, and
    // traffic goes only to servers the tests start on this machine.
    network::Reachability::setStatusForTesting(network::NotReachable);

    const int result = RUN_ALL_TESTS();

    std::filesystem::remove_all(home, error);
    return result;
}
