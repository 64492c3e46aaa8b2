#include "ui/goal_choice_alert.h"

#include <optional>

#include "platform/foundation/bundle.h"

namespace ui {

std::shared_ptr<uikit::AlertView> showGoalChoice(const std::weak_ptr<uikit::AlertViewDelegate>& delegate,
                                                 const std::string& title, const std::string& message,
                                                 const std::vector<std::string>& buttonTitles) {
    // The buttons name quantities ("C", "R1, R2"), which are shown as they stand.
    std::optional<std::string> cancel;
    std::vector<std::string> others;
    if (!buttonTitles.empty()) {
        cancel = buttonTitles.front();
        others.assign(buttonTitles.begin() + 1, buttonTitles.end());
    }
    auto alert = uikit::AlertView::make(foundation::localizedString(title), foundation::localizedString(message),
                                        delegate, std::move(cancel), std::move(others));
    alert->show();
    return alert;
}

}  // namespace ui
