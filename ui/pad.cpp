#include "ui/pad.h"

#include "platform/uikit/device.h"

namespace ui {

bool isPad() { return uikit::Device::current().userInterfaceIdiom() == uikit::UserInterfaceIdiom::Pad; }

std::string padPrefixed(const std::string& name) { return isPad() ? "iPad_" + name : name; }

std::string padSuffixed(const std::string& name) {
    if (!isPad()) return name;
    // The suffix goes before the extension of the last path component only.
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0 ||
        (slash != std::string::npos && dot == slash + 1)) {
        return name + "_iPad";
    }
    return name.substr(0, dot) + "_iPad" + name.substr(dot);
}

}  // namespace ui
