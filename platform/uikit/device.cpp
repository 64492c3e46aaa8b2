#include "platform/uikit/device.h"

#include <QGuiApplication>
#include <QScreen>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/user_defaults.h"

namespace uikit {

namespace {

constexpr double kPhoneWidth = 320;
constexpr double kPadWidth = 768;
constexpr double kPadHeight = 1024;

std::optional<UserInterfaceIdiom> parseIdiom(std::string_view text) {
    if (text == "phone") return UserInterfaceIdiom::Phone;
    if (text == "pad") return UserInterfaceIdiom::Pad;
    return std::nullopt;
}

// "--name value" or "--name=value"; the value of the last occurrence.
std::optional<std::string> argumentValue(int argc, char** argv, std::string_view name) {
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        const std::string_view arg(argv[i]);
        if (arg == name) {
            if (i + 1 < argc && argv[i + 1]) value = std::string(argv[++i]);
        } else if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
            value = std::string(arg.substr(name.size() + 1));
        }
    }
    return value;
}

}  // namespace

Device& Device::current() {
    static Device device;
    return device;
}

UserInterfaceIdiom Device::userInterfaceIdiom() const { return idiom_; }

void Device::setUserInterfaceIdiom(UserInterfaceIdiom idiom) { idiom_ = idiom; }

Screen& Screen::mainScreen() {
    static Screen screen;
    return screen;
}

graphics::Rect Screen::bounds() const {
    if (Device::current().userInterfaceIdiom() == UserInterfaceIdiom::Pad) return {0, 0, kPadWidth, kPadHeight};
    return {0, 0, kPhoneWidth, phoneHeight_};
}

double Screen::scale() const {
    if (scale_ > 0) return scale_;
    // Qt scales points to the desktop's pixels; pictures are then drawn at that density.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = app->primaryScreen()) {
            const double ratio = screen->devicePixelRatio();
            if (std::isfinite(ratio) && ratio >= 1) return ratio;
        }
    }
    return 1;
}

void Screen::setScale(double scale) { scale_ = std::isfinite(scale) && scale > 0 ? scale : 0; }

void Screen::setPhoneHeight(double height) {
    // The two phone screens of the time.
    if (height == 480 || height == 568) {
        phoneHeight_ = height;
    } else {
        std::fprintf(stderr, "uikit: phone height %g is not 480 or 568; kept %g\n", height, phoneHeight_);
    }
}

void applyDeviceArguments(int argc, char** argv) {
    // The setting first, so that the command line wins.
    if (auto stored = foundation::UserDefaults::standard().stringForKey("device_idiom")) {
        if (auto idiom = parseIdiom(*stored)) {
            Device::current().setUserInterfaceIdiom(*idiom);
        } else {
            std::fprintf(stderr, "uikit: setting device_idiom \"%s\" is neither phone nor pad; ignored\n",
                         stored->c_str());
        }
    }
    if (auto given = argumentValue(argc, argv, "--idiom")) {
        if (auto idiom = parseIdiom(*given)) {
            Device::current().setUserInterfaceIdiom(*idiom);
        } else {
            std::fprintf(stderr, "uikit: --idiom takes phone or pad, not \"%s\"\n", given->c_str());
        }
    }
    if (auto given = argumentValue(argc, argv, "--phone-height")) {
        int height = 0;
        const char* first = given->data();
        const char* last = first + given->size();
        auto [end, error] = std::from_chars(first, last, height);
        if (error == std::errc() && end == last) {
            Screen::mainScreen().setPhoneHeight(height);
        } else {
            std::fprintf(stderr, "uikit: --phone-height takes 480 or 568, not \"%s\"\n", given->c_str());
        }
    }
}

}  // namespace uikit
