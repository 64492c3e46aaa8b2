#include "platform/uikit/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/window.h"
#include "tests/support/case_names.h"

namespace {

class OpenURLTest : public ::testing::TestWithParam<std::pair<std::string, bool>> {
protected:
    void SetUp() override {
        uikit::Application::sharedApplication().setOpenURLHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { uikit::Application::sharedApplication().setOpenURLHandler({}); }
    std::vector<std::string> opened;
};

TEST_P(OpenURLTest, OnlyWebAddressesLeaveTheApplication) {
    const auto& [url, allowed] = GetParam();
    EXPECT_EQ(uikit::Application::sharedApplication().openURL(url), allowed);
    if (allowed) {
        EXPECT_EQ(opened, (std::vector<std::string>{url}));
    } else {
        EXPECT_TRUE(opened.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, OpenURLTest,
                         ::testing::Values(std::pair<std::string, bool>{"https://example.org/datasheet.pdf", true},
                                           std::pair<std::string, bool>{"http://example.org/", true},
                                           std::pair<std::string, bool>{"HTTPS://example.org/", true},
                                           std::pair<std::string, bool>{"file:///etc/passwd", false},
                                           std::pair<std::string, bool>{"mailto:someone@example.org", false},
                                           std::pair<std::string, bool>{"itms-apps://itunes.example/app", false},
                                           std::pair<std::string, bool>{"javascript:alert(1)", false},
                                           std::pair<std::string, bool>{"/usr/bin/xterm", false},
                                           std::pair<std::string, bool>{"https://", false},
                                           std::pair<std::string, bool>{"", false}),
                         testsupport::PrintedCaseName());

TEST(Application, IdleTimerFlagIsKept) {
    auto& app = uikit::Application::sharedApplication();
    app.setIdleTimerDisabled(true);
    EXPECT_TRUE(app.isIdleTimerDisabled());
    app.setIdleTimerDisabled(false);
    EXPECT_FALSE(app.isIdleTimerDisabled());
}

TEST(Application, InfoPlistNamesTheMainStoryboardAndTheVersion) {
    const auto info = foundation::PropertyList::readDictionary(
        foundation::joinPath(foundation::Bundle::main().bundlePath(), "Info.plist"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->at("UIMainStoryboardFile"), foundation::Value("MainStoryboard"));
    EXPECT_EQ(info->at("CFBundleShortVersionString"), foundation::Value("2.05"));
    EXPECT_EQ(info->at("CFBundleDisplayName"), foundation::Value("Zelvor"));
}

TEST(Application, UnknownDelegateClassEndsWithFailure) {
    char name[] = "zelvor";
    char* argv[] = {name, nullptr};
    EXPECT_NE(uikit::ApplicationMain(1, argv, "", "NoSuchDelegate"), 0);
}

}  // namespace

namespace {

// Work that waits for the window: at once without a hold, else in order once the window that
// was shown has painted its first frame.
TEST(FirstFrame, WorkRunsAtOnceWithoutAHold) {
    ASSERT_FALSE(uikit::isHoldingUntilFirstFrame());
    int runs = 0;
    uikit::performAfterFirstFrame([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, HeldWorkRunsInOrderAfterTheWindowsFirstPaint) {
    uikit::holdUntilFirstFrame();
    std::vector<std::string> order;
    uikit::performAfterFirstFrame([&order] {
        order.push_back("first");
        // Queued by held work: the hold is over, so it runs at once.
        uikit::performAfterFirstFrame([&order] { order.push_back("nested"); });
    });
    uikit::performAfterFirstFrame([&order] { order.push_back("second"); });
    const auto window = std::make_shared<uikit::Window>(uikit::Rect{0, 0, 120, 80});
    foundation::processPendingEvents();
    EXPECT_TRUE(order.empty()) << "the window is not shown yet";

    window->makeKeyAndVisible();
    ASSERT_TRUE(foundation::processEventsUntil([] { return !uikit::isHoldingUntilFirstFrame(); }, 10000));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested", "second"}));
    uikit::Application::sharedApplication().setKeyWindow(nullptr);
}

}  // namespace
