#include "platform/uikit/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the check on "zelvor ARGS…" and keeps what it printed.
struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

Outcome check(std::vector<std::string> args) {
    args.insert(args.begin(), "zelvor");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Outcome outcome;
    outcome.status = uikit::checkCommandLine(static_cast<int>(args.size()), argv.data(), "zelvor");
    outcome.out = ::testing::internal::GetCapturedStdout();
    outcome.err = ::testing::internal::GetCapturedStderr();
    return outcome;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CommandLine, KnownOptionsStartAndMistakesEndWithStatusTwo) {
    const ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    struct Case {
        std::vector<std::string> args;
        std::optional<int> status;
        std::string message;  // part of what is printed on standard error
    };
    const std::vector<Case> cases{
        {{}, std::nullopt, ""},
        {{"--idiom", "pad"}, std::nullopt, ""},
        {{"--idiom=phone", "--phone-height", "480"}, std::nullopt, ""},
        {{"--exit-after-first-frame"}, std::nullopt, ""},
        {{"--exit-after-first-frame=4"}, std::nullopt, ""},
        {{"-platform", "offscreen"}, std::nullopt, ""},
        {{"--idiom", "tablet"}, 2, "--idiom takes phone or pad, not \"tablet\""},
        {{"--idiom"}, 2, "--idiom needs a value: phone or pad"},
        {{"--phone-height=500"}, 2, "--phone-height takes 480 or 568, not \"500\""},
        {{"--exit-after-first-frame=soon"}, 2, "takes =SECONDS from 0 to 3600 or nothing"},
        {{"--help=1"}, 2, "--help takes no value"},
        {{"--colour", "red"}, 2, "unknown option \"--colour\""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = check(c.args);
        EXPECT_EQ(outcome.status, c.status) << ::testing::PrintToString(c.args);
        if (!c.message.empty()) {
            EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        }
        EXPECT_TRUE(outcome.out.empty());
    }
}

TEST(CommandLine, HelpPrintsEveryOptionAndEndsWell) {
    const Outcome outcome = check({"--idiom", "pad", "--help"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* part : {"Usage: zelvor", "--idiom phone or pad", "--phone-height 480 or 568",
                             "--exit-after-first-frame[=SECONDS]", "xvfb-run"}) {
        EXPECT_NE(outcome.out.find(part), std::string::npos) << part;
    }
}

TEST(CommandLine, WithoutADisplayItSaysHowToGetOne) {
    const ScopedEnv platform("QT_QPA_PLATFORM", nullptr);
    const ScopedEnv display("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const Outcome outcome = check({});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("xvfb-run ./run.sh"), std::string::npos);
    EXPECT_NE(outcome.err.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    EXPECT_EQ(check({"--help"}).status, 0);  // help needs no display
    const ScopedEnv x11("DISPLAY", ":0");
    EXPECT_EQ(check({}).status, std::nullopt);
}

}  // namespace
