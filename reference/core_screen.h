#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "ui/qrtx_alert_view.h"

namespace reference {

// What tells the four ferrite core screens apart, as data.
struct CoreFamily {
    const char* file;                    // the bundle property list
    bool pseudoNumericOrder;             // presets by the number after their first two characters
    std::vector<const char*> materials;  // in the record's fixed order; empty: no material column
    std::size_t alPosition;              // record position of the first material's A_L
    uikit::Size panelSize;
    uikit::Rect pickerFrame;
    double presetColumnWidth;  // 0: the platform's default
    double materialColumnWidth;
    bool rowViews;   // bold 14 row labels instead of plain titles
    bool hFontRule;  // a long dimension H shrinks to bold 13 on a phone
    bool applyOnOk;  // OK first loads the record of the preset under the selection
};

// One shown value: a record position (offset from the chosen material's A_L when perMaterial),
// the looked-up suffix, and "N/A" for an empty value where the record says so.
struct CoreField {
    std::function<void(const std::string&)> show;
    std::size_t position;
    bool perMaterial = false;
    const char* suffixKey = nullptr;
    bool naWhenEmpty = false;
};

// The core screens' shared behaviour: the preset file, the picker panel, the material list of
// a preset and the showing of its record, all driven by the family and the screen's fields.
class CoreScreen : public uikit::ViewController,
                   public uikit::PickerViewDataSource,
                   public uikit::PickerViewDelegate,
                   public uikit::AlertViewDelegate {
public:
    explicit CoreScreen(const CoreFamily& family);

    foundation::Value::Dictionary names;  // the preset file
    std::vector<std::string> keys;        // the preset names, sorted
    std::vector<std::string> keys2;       // the materials offered for the preset in items
    std::vector<std::string> items;       // the current preset's record
    int64_t nindex = 0;                   // record position of the chosen material's A_L
    std::shared_ptr<QRTXAlertView> presetAlert;

    void viewDidLoad() override;
    void presetChange(uikit::Responder* sender);
    void itemsReload(int64_t row);
    void interfaceReload();

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    std::string titleForRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override;

    const CoreFamily& family() const { return family_; }

protected:
    virtual uikit::PickerView* presetPicker() const = 0;
    virtual uikit::Button* presetButton() const = 0;
    // The screen's own showing beyond its fields (inch fields, the H font).
    virtual void showExtras() {}
    // The record's string at a position, or "" past its end.
    std::string item(std::size_t position) const;

    std::vector<CoreField> fields;

    template <class T>
    static std::function<void(const std::string&)> into(uikit::Outlet<T>& outlet) {
        return [&outlet](const std::string& text) {
            if (outlet) outlet->setText(text);
        };
    }

private:
    const CoreFamily& family_;
};

}  // namespace reference
