#include "platform/uikit/device.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/foundation/user_defaults.h"
#include "tests/support/test_home.h"
#include "tests/support/case_names.h"

namespace {

struct DeviceCase {
    std::vector<std::string> arguments;
    std::string storedIdiom;  // "device_idiom" in the user defaults, empty for none
    uikit::UserInterfaceIdiom idiom;
    graphics::Rect bounds;
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << "arguments";
    for (const std::string& argument : c.arguments) {
        *out << ' ';
        // "--idiom=pad" apart from "--idiom pad".
        for (const char ch : argument) *out << (ch == '=' ? std::string(" is ") : std::string(1, ch));
    }
    if (!c.storedIdiom.empty()) *out << " stored " << c.storedIdiom;
}

class DeviceArguments : public ::testing::TestWithParam<DeviceCase> {
protected:
    void TearDown() override {
        uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
        uikit::Screen::mainScreen().setPhoneHeight(568);
    }
};

TEST_P(DeviceArguments, IdiomAndScreenSize) {
    const DeviceCase& c = GetParam();
    testsupport::TemporaryHome home;
    if (!c.storedIdiom.empty()) foundation::UserDefaults::standard().setObject("device_idiom", c.storedIdiom);
    std::vector<std::string> storage{"zelvor"};
    storage.insert(storage.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    uikit::applyDeviceArguments(static_cast<int>(storage.size()), argv.data());
    EXPECT_EQ(uikit::Device::current().userInterfaceIdiom(), c.idiom);
    EXPECT_EQ(uikit::Screen::mainScreen().bounds(), c.bounds);
}

using uikit::UserInterfaceIdiom;
constexpr graphics::Rect kPhone{0, 0, 320, 568};
constexpr graphics::Rect kSmallPhone{0, 0, 320, 480};
constexpr graphics::Rect kPad{0, 0, 768, 1024};

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceArguments,
    ::testing::Values(DeviceCase{{}, "", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--idiom", "pad"}, "", UserInterfaceIdiom::Pad, kPad},
                      DeviceCase{{"--idiom=pad"}, "", UserInterfaceIdiom::Pad, kPad},
                      DeviceCase{{"--idiom", "phone"}, "pad", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{}, "pad", UserInterfaceIdiom::Pad, kPad},
                      DeviceCase{{}, "watch", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--idiom", "tv"}, "", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--idiom"}, "", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--phone-height", "480"}, "", UserInterfaceIdiom::Phone, kSmallPhone},
                      DeviceCase{{"--phone-height=480", "--idiom", "pad"}, "", UserInterfaceIdiom::Pad, kPad},
                      DeviceCase{{"--phone-height", "1000"}, "", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--phone-height", "480x"}, "", UserInterfaceIdiom::Phone, kPhone},
                      DeviceCase{{"--phone-height", "99999999999999999999"}, "", UserInterfaceIdiom::Phone, kPhone}),
    testsupport::PrintedCaseName());

TEST(Screen, ScaleIsAtLeastOne) { EXPECT_GE(uikit::Screen::mainScreen().scale(), 1.0); }

}  // namespace
