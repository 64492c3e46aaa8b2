#pragma once

#include <memory>
#include <string>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/picker_view.h"
#include "ui/qrtx_alert_view.h"

// The picker panel of the ferrite screens: the shared modal panel with a picker as its content,
// and the row labels some of its pickers show instead of plain titles.
namespace reference {

// A panel titled `titleKey` (looked up with Cancel and OK), of `size`, holding `picker` at
// `pickerFrame` in the panel's coordinates.
std::shared_ptr<QRTXAlertView> makePickerPanel(const std::string& titleKey,
                                               std::weak_ptr<uikit::AlertViewDelegate> delegate,
                                               const uikit::Size& size,
                                               const std::shared_ptr<uikit::PickerView>& picker,
                                               const uikit::Rect& pickerFrame);

// The row view: the view offered for reuse, or a new clear label inset 8 points from the left
// and as large as the column's row; on it the title in the bold system font of `fontSize`.
std::shared_ptr<uikit::View> pickerRowLabel(uikit::PickerView& picker, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing, const std::string& title,
                                            double fontSize);

}  // namespace reference
