#pragma once

#include <string_view>

namespace foundation {

// One line to the system log (standard error here), as the platform's logging call writes it.
void systemLog(std::string_view line);

}  // namespace foundation
