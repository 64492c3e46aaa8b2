#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"

namespace ui {

// The goal-choice alert: title and message from the string table, one button per quantity that
// could be computed (index 0 is the cancel button and computes too). Nothing is computed until
// the screen's alertViewClickedButtonAtIndex gets the button; screens tell these alerts apart
// by their title.
std::shared_ptr<uikit::AlertView> showGoalChoice(const std::weak_ptr<uikit::AlertViewDelegate>& delegate,
                                                 const std::string& title, const std::string& message,
                                                 const std::vector<std::string>& buttonTitles);

}  // namespace ui
