#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "platform/foundation/value.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view_controller.h"
#include "semiconductors/package_table.h"

// The details of one junction FET or MOSFET: ratings, times, input capacitance, on-resistance,
// maker, application, the symbol and channel, the pins and the package.
class QRTXMOSFETsDetails : public uikit::ViewController {
public:
    explicit QRTXMOSFETsDetails(std::string nibName);

    // The package rows in test order (the last match wins) and the gate, drain and source texts.
    static const std::vector<semiconductors::PackageRow> kPackages;
    static const std::vector<semiconductors::PinRow> kPins;

    std::string trans_name;
    foundation::Value::Array trans_params;

    SCREEN_OUTLET(uikit::ImageView, imageStruct);
    SCREEN_OUTLET(uikit::ImageView, imagePackage);
    SCREEN_OUTLET(uikit::Label, labelStruct);
    SCREEN_OUTLET(uikit::Label, labelManuf);
    SCREEN_OUTLET(uikit::Label, labelPd);
    SCREEN_OUTLET(uikit::Label, labelVdss);
    SCREEN_OUTLET(uikit::Label, labelVdg);
    SCREEN_OUTLET(uikit::Label, labelVgss);
    SCREEN_OUTLET(uikit::Label, labelId);
    SCREEN_OUTLET(uikit::Label, labelTj);
    SCREEN_OUTLET(uikit::Label, labelApp);
    SCREEN_OUTLET(uikit::Label, labelCi);
    SCREEN_OUTLET(uikit::Label, labelRds);
    SCREEN_OUTLET(uikit::Label, labelTr);
    SCREEN_OUTLET(uikit::Label, labelTf);
    SCREEN_OUTLET(uikit::Label, labelPackage);
    SCREEN_OUTLET(uikit::Label, labelGate);
    SCREEN_OUTLET(uikit::Label, labelDrain);
    SCREEN_OUTLET(uikit::Label, labelSource);

    void viewDidLoad() override;
    void viewDidUnload() override;

private:
    std::unique_ptr<Calculator> calculator;
};
