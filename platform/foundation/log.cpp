#include "platform/foundation/log.h"

#include <QtGlobal>

#include <mutex>

namespace foundation {

namespace {

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}

std::function<void(std::string_view)>& handler() {
    static std::function<void(std::string_view)> h;
    return h;
}

}  // namespace

void logWarning(std::string_view message) {
    std::function<void(std::string_view)> current;
    {
        std::lock_guard lock(handlerMutex());
        current = handler();
    }
    if (current) {
        current(message);
        return;
    }
    qWarning("%.*s", static_cast<int>(message.size()), message.data());
}

void setLogHandlerForTesting(std::function<void(std::string_view)> handler_) {
    std::lock_guard lock(handlerMutex());
    handler() = std::move(handler_);
}

void systemLog(std::string_view line) { logWarning(line); }

}  // namespace foundation
