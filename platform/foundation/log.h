#pragma once

#include <functional>
#include <string_view>

namespace foundation {

// A line for the application's log (standard error), for what goes wrong without the user
// seeing it: a dropped download, a damaged file put aside.
void logWarning(std::string_view message);
// The platform's logging call, as screens make it: the same log.
inline void systemLog(std::string_view line) { logWarning(line); }

// Tests catch the lines instead; empty restores the log.
void setLogHandlerForTesting(std::function<void(std::string_view)> handler);

}  // namespace foundation
