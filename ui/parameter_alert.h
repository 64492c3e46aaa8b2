#pragma once

#include <memory>
#include <string>

#include "platform/uikit/alert_view.h"

namespace ui {

// The parameter-error alert: "Error in parameters", the message and "OK", all looked up in the
// string table, with the screen as delegate; shown and not waited for.
class ParameterAlert {
public:
    explicit ParameterAlert(std::weak_ptr<uikit::AlertViewDelegate> delegate);
    // Shows the alert for one message (looked up in the string table).
    void show(const std::string& message) const;
    // The LED screen's variant: "OK" shown as it stands, not looked up.
    void showWithPlainOk(const std::string& message) const;

private:
    std::weak_ptr<uikit::AlertViewDelegate> delegate_;
};

// Shows the parameter-error alert with `delegate` (a screen) for one message.
void showParameterError(const std::weak_ptr<uikit::AlertViewDelegate>& delegate, const std::string& message);

}  // namespace ui
