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

// The details of one bipolar transistor: material, ratings, frequency, output capacitance, gain,
// maker, application, the symbol (plain or Darlington), the package and the pins.
class QRTXBipolarDetails : public uikit::ViewController {
public:
    explicit QRTXBipolarDetails(std::string nibName);

    // The package rows in test order; the last two ("TO66", "R108") are tested after the pins.
    static const std::vector<semiconductors::PackageRow> kPackages;
    // Emitter, base and collector texts by pin code.
    static const std::vector<semiconductors::PinRow> kPins;

    std::string trans_name;
    foundation::Value::Array trans_params;

    SCREEN_OUTLET(uikit::Label, labelPackage);
    SCREEN_OUTLET(uikit::ImageView, imagePackage);
    SCREEN_OUTLET(uikit::ImageView, imageStruct);
    SCREEN_OUTLET(uikit::Label, labelMaterial);
    SCREEN_OUTLET(uikit::Label, labelManuf);
    SCREEN_OUTLET(uikit::Label, labelPc);
    SCREEN_OUTLET(uikit::Label, labelVceo);
    SCREEN_OUTLET(uikit::Label, labelVcbo);
    SCREEN_OUTLET(uikit::Label, labelVebo);
    SCREEN_OUTLET(uikit::Label, labelIc);
    SCREEN_OUTLET(uikit::Label, LabelTj);
    SCREEN_OUTLET(uikit::Label, labelCies);
    SCREEN_OUTLET(uikit::Label, labelfreq);
    SCREEN_OUTLET(uikit::Label, labelhFEmin);
    SCREEN_OUTLET(uikit::Label, labelhFEmax);
    SCREEN_OUTLET(uikit::Label, labelEmitter);
    SCREEN_OUTLET(uikit::Label, labelBase);
    SCREEN_OUTLET(uikit::Label, labelCollector);
    SCREEN_OUTLET(uikit::Label, labelApp);

    void viewDidLoad() override;
    void viewDidUnload() override;

private:
    void applyPackageRows(std::size_t first, std::size_t last, const std::string& code);

    std::unique_ptr<Calculator> calculator;
};
