#include "platform/uikit/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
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
