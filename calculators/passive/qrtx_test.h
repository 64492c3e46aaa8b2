#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/button.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"

// A test scene for the LED types: the same list in a picker shown with a system alert; OK
// names the chosen type on the button. It computes nothing.
class QRTXTest : public uikit::ViewController,
                 public uikit::AlertViewDelegate,
                 public uikit::PickerViewDataSource,
                 public uikit::PickerViewDelegate {
public:
    QRTXTest();

    void viewDidLoad() override;

    void alertSelect(uikit::Responder* sender);
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    std::string titleForRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

    SCREEN_OUTLET(uikit::View, testView);
    SCREEN_OUTLET(uikit::PickerView, pickerView);
    SCREEN_OUTLET(uikit::Button, buttonOut);

    std::shared_ptr<uikit::AlertView> alert;  // the last alert shown
    std::vector<std::string> items;           // the LED-type titles as they stand
};
