#include "platform/foundation/log.h"

#include <QtGlobal>

namespace foundation {

void systemLog(std::string_view line) { qWarning("%.*s", static_cast<int>(line.size()), line.data()); }

}  // namespace foundation
