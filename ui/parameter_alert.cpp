#include "ui/parameter_alert.h"

#include <utility>

#include "platform/foundation/bundle.h"

namespace ui {

namespace {

void showAlert(const std::weak_ptr<uikit::AlertViewDelegate>& delegate, const std::string& message,
               std::string okTitle) {
    uikit::AlertView::make(foundation::localizedString("Error in parameters"), foundation::localizedString(message),
                           delegate, std::move(okTitle))
        ->show();
}

}  // namespace

ParameterAlert::ParameterAlert(std::weak_ptr<uikit::AlertViewDelegate> delegate) : delegate_(std::move(delegate)) {}

void ParameterAlert::show(const std::string& message) const {
    showAlert(delegate_, message, foundation::localizedString("OK"));
}

void ParameterAlert::showWithPlainOk(const std::string& message) const { showAlert(delegate_, message, "OK"); }

void showParameterError(const std::weak_ptr<uikit::AlertViewDelegate>& delegate, const std::string& message) {
    ParameterAlert(delegate).show(message);
}

}  // namespace ui
