#include "semiconductors/database_alert.h"

#include "platform/foundation/bundle.h"

namespace semiconductors {

void showDatabaseError(const std::weak_ptr<uikit::AlertViewDelegate>& delegate) {
    uikit::AlertView::make(foundation::localizedString("Error"),
                           foundation::localizedString("The part database could not be read."), delegate,
                           foundation::localizedString("OK"))
        ->show();
}

}  // namespace semiconductors
