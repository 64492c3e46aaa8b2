#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "platform/foundation/value.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/text_view.h"
#include "platform/uikit/view_controller.h"
#include "ui/qrtx_alert_view.h"

// The properties of one ferrite material, chosen by maker and material, and its uses.
class QRTXFerriteMaterials : public uikit::ViewController,
                             public uikit::PickerViewDataSource,
                             public uikit::PickerViewDelegate,
                             public uikit::AlertViewDelegate {
public:
    QRTXFerriteMaterials();

    SCREEN_OUTLET(uikit::Button, buttonPresetSelect);
    SCREEN_OUTLET(uikit::PickerView, pickerPreseter);
    SCREEN_OUTLET(uikit::Label, labelActual);
    SCREEN_OUTLET(uikit::Label, labelMui);
    SCREEN_OUTLET(uikit::Label, labelBsat25);
    SCREEN_OUTLET(uikit::Label, labelBsat100);
    SCREEN_OUTLET(uikit::Label, labelHc25);
    SCREEN_OUTLET(uikit::Label, labelHc100);
    SCREEN_OUTLET(uikit::Label, labelFmin);
    SCREEN_OUTLET(uikit::Label, labelFmax);
    SCREEN_OUTLET(uikit::Label, labelTc);
    SCREEN_OUTLET(uikit::Label, labelDCresist);
    SCREEN_OUTLET(uikit::Label, labelDensity);
    SCREEN_OUTLET(uikit::Label, labelPv);
    SCREEN_OUTLET(uikit::TextView, textViewDescr);

    foundation::Value::Dictionary names;  // maker -> records
    foundation::Value::Dictionary usage;  // material -> description
    std::vector<std::string> keys;        // the makers, sorted
    foundation::Value::Array items;       // the records of the maker under the selection
    std::shared_ptr<QRTXAlertView> presetAlert;

    void viewDidLoad() override;
    void viewDidUnload() override;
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

    // A frequency in hertz as shown: "%g" of its mantissa and " GHz", " MHz", " kHz" or " Hz";
    // empty for 0.
    static std::string frequencyText(const Calculator& calculator, double hertz);

private:
    std::unique_ptr<Calculator> calculator;
};
