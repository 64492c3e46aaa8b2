#include "platform/uikit/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace uikit {

namespace {

struct Option {
    std::string_view name;
    std::vector<std::string_view> values;  // empty: a switch without value
    std::string_view help;
    bool optionalSeconds = false;  // a switch that may take "=SECONDS" (0 to 3600)
};

const std::vector<Option>& options() {
    static const std::vector<Option> known{
        {"--idiom", {"phone", "pad"}, "the device to show: a phone (the default) or a pad"},
        {"--phone-height", {"480", "568"}, "the phone screen's height in points (568 by default)"},
        {"--exit-after-first-frame", {}, "quit once the first frame is shown, or SECONDS after (benchmarks)", true},
        {"--help", {}, "print this text and quit"},
    };
    return known;
}

const Option* find(std::string_view name) {
    for (const Option& option : options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::string joined(const std::vector<std::string_view>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += i + 1 == values.size() ? " or " : ", ";
        text += values[i];
    }
    return text;
}

bool isSeconds(std::string_view text) {
    double seconds = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && seconds >= 0 && seconds <= 3600;
}

bool empty(const char* variable) {
    const char* value = std::getenv(variable);
    return !value || !*value;
}

// Qt picks the X11 platform unless told otherwise; it then needs a display to start.
bool needsMissingDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::string_view(argv[i]) == "-platform") return false;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb") return false;
    return empty("DISPLAY") && empty("WAYLAND_DISPLAY");
}

}  // namespace

std::string commandLineHelp(const std::string& programName) {
    std::string text = "Usage: " + programName + " [options]\n\nOptions:\n";
    for (const Option& option : options()) {
        std::string left = "  " + std::string(option.name);
        if (!option.values.empty()) left += " " + joined(option.values);
        if (option.optionalSeconds) left += "[=SECONDS]";
        if (left.size() < 34) left.resize(34, ' ');
        text += left + " " + std::string(option.help) + "\n";
    }
    text +=
        "\nWithout a display, run it as `xvfb-run ./run.sh`, or without a window as "
        "`QT_QPA_PLATFORM=offscreen ./run.sh`.\n";
    return text;
}

std::optional<int> checkCommandLine(int argc, char** argv, const std::string& programName) {
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        std::string_view arg(argv[i]);
        if (arg.substr(0, 2) != "--") continue;  // Qt's own options
        std::string_view value;
        bool hasValue = false;
        if (const auto equals = arg.find('='); equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            hasValue = true;
        }
        const Option* option = find(arg);
        if (!option) {
            std::fprintf(stderr, "%s: unknown option \"%.*s\"; --help lists the options\n", programName.c_str(),
                         static_cast<int>(arg.size()), arg.data());
            return 2;
        }
        if (option->values.empty()) {
            if (hasValue && !(option->optionalSeconds && isSeconds(value))) {
                std::fprintf(stderr, "%s: %s takes %s\n", programName.c_str(), option->name.data(),
                             option->optionalSeconds ? "=SECONDS from 0 to 3600 or nothing" : "no value");
                return 2;
            }
            if (option->name == "--help") {
                std::fputs(commandLineHelp(programName).c_str(), stdout);
                return 0;
            }
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= argc || !argv[i + 1]) {
                std::fprintf(stderr, "%s: %s needs a value: %s\n", programName.c_str(), option->name.data(),
                             joined(option->values).c_str());
                return 2;
            }
            value = argv[++i];
        }
        bool known = false;
        for (std::string_view allowed : option->values) known = known || allowed == value;
        if (!known) {
            std::fprintf(stderr, "%s: %s takes %s, not \"%.*s\"\n", programName.c_str(), option->name.data(),
                         joined(option->values).c_str(), static_cast<int>(value.size()), value.data());
            return 2;
        }
    }
    if (needsMissingDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "%s: there is no display to open its window on. Start it from a desktop session, "
                     "or as `xvfb-run ./run.sh`, or without a window as `QT_QPA_PLATFORM=offscreen ./run.sh`.\n",
                     programName.c_str());
        return 1;
    }
    return std::nullopt;
}

}  // namespace uikit
