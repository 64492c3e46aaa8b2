#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"
#include "ui/qrtx_alert_view.h"

namespace reference {

// A screen that shows the record chosen on a picker panel: the presets in the first column, the
// current preset's entries in the second. Choosing a preset reloads its entries; OK shows the
// choice. The screens answer what differs: the entries, the column widths and the row labels.
class PresetPickerScreen : public uikit::ViewController,
                           public uikit::PickerViewDataSource,
                           public uikit::PickerViewDelegate,
                           public uikit::AlertViewDelegate {
public:
    std::vector<std::string> keys;  // the presets, sorted
    std::shared_ptr<QRTXAlertView> presetAlert;

    void presetChange(uikit::Responder* sender);
    // Loads the entries of the preset at `row` of `keys`.
    virtual void itemsReload(int64_t row) = 0;
    virtual void interfaceReload() = 0;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    std::string titleForRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override;

protected:
    // False when the panel shows the presets alone.
    virtual bool hasEntryColumn() const { return true; }
    virtual std::size_t entryCount() const = 0;
    virtual std::string entryTitle(std::size_t row) const = 0;
    // A column's width; 0 for the platform's default.
    virtual double columnWidth(int64_t component) const = 0;
    // The bold font size of the row labels; 0 for plain titles.
    virtual double rowLabelSize() const = 0;
    // What OK does before the choice is shown.
    virtual void presetConfirmed() {}
};

}  // namespace reference
