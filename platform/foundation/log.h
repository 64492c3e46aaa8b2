#pragma once

#include <functional>
#include <string_view>

namespace foundation {

// A line for the application's log (standard error), for what goes wrong without the user
// seeing it: a dropped download, a damaged file put aside.
void logWarning(std::string_view message);

// Tests catch the lines instead; empty restores the log.
void setLogHandlerForTesting(std::function<void(std::string_view)> handler);

// One line to the system log, as the platform's logging call writes it (goes where logWarning goes).
void systemLog(std::string_view line);

}  // namespace foundation
