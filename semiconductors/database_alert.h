#pragma once

#include <memory>

#include "platform/uikit/alert_view.h"

namespace semiconductors {

// The alert of a part database that could not be read: "Error", "The part database could not be
// read." and "OK", all looked up in the string table; shown and not waited for.
void showDatabaseError(const std::weak_ptr<uikit::AlertViewDelegate>& delegate);

}  // namespace semiconductors
