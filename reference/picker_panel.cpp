#include "reference/picker_panel.h"

#include <algorithm>

#include "platform/foundation/bundle.h"
#include "platform/uikit/label.h"

namespace reference {

std::shared_ptr<QRTXAlertView> makePickerPanel(const std::string& titleKey,
                                               std::weak_ptr<uikit::AlertViewDelegate> delegate,
                                               const uikit::Size& size,
                                               const std::shared_ptr<uikit::PickerView>& picker,
                                               const uikit::Rect& pickerFrame) {
    auto panel =
        std::make_shared<QRTXAlertView>(foundation::localizedString(titleKey), std::move(delegate),
                                        foundation::localizedString("Cancel"), foundation::localizedString("OK"));
    panel->setSize(size);
    if (picker) {
        picker->setFrame(pickerFrame);
        panel->addSubview(picker);
    }
    return panel;
}

std::shared_ptr<uikit::View> pickerRowLabel(uikit::PickerView& picker, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing, const std::string& title,
                                            double fontSize) {
    auto label = std::dynamic_pointer_cast<uikit::Label>(reusing);
    if (!label) {
        const uikit::Size row = picker.rowSizeForComponent(component);
        label = std::make_shared<uikit::Label>(uikit::Rect{8, 0, std::max(0.0, row.width - 8), row.height});
        label->setClipsToBounds(true);
        label->setBackgroundColor(uikit::Color::clear());
    }
    label->setFont(uikit::Font::boldSystemFont(fontSize));
    label->setText(title);
    return label;
}

}  // namespace reference
