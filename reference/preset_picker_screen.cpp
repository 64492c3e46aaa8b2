#include "reference/preset_picker_screen.h"

#include "reference/picker_panel.h"

namespace reference {

void PresetPickerScreen::presetChange(uikit::Responder*) {
    if (presetAlert) presetAlert->show();
}

int64_t PresetPickerScreen::numberOfComponentsInPickerView(uikit::PickerView&) { return hasEntryColumn() ? 2 : 1; }

int64_t PresetPickerScreen::numberOfRowsInComponent(uikit::PickerView&, int64_t component) {
    return static_cast<int64_t>(component == 0 ? keys.size() : entryCount());
}

std::string PresetPickerScreen::titleForRow(uikit::PickerView&, int64_t row, int64_t component) {
    if (row < 0) return {};
    const auto index = static_cast<std::size_t>(row);
    if (component == 0) return index < keys.size() ? keys[index] : "";
    return index < entryCount() ? entryTitle(index) : "";
}

double PresetPickerScreen::widthForComponent(uikit::PickerView& picker, int64_t component) {
    const double width = columnWidth(component);
    return width > 0 ? width : PickerViewDelegate::widthForComponent(picker, component);
}

std::shared_ptr<uikit::View> PresetPickerScreen::viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                                            const std::shared_ptr<uikit::View>& reusing) {
    const double size = rowLabelSize();
    if (size <= 0) return nullptr;
    return pickerRowLabel(picker, component, reusing, titleForRow(picker, row, component), size);
}

void PresetPickerScreen::didSelectRow(uikit::PickerView& picker, int64_t, int64_t component) {
    if (!hasEntryColumn() || component != 0) return;
    itemsReload(picker.selectedRowInComponent(0));
    picker.selectRow(0, 1, false);
    picker.reloadComponent(1);
}

void PresetPickerScreen::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t buttonIndex) {
    if (buttonIndex != QRTXAlertView::kOkButtonIndex) return;
    presetConfirmed();
    interfaceReload();
}

}  // namespace reference
