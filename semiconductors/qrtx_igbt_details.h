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

// The details of one IGBT: ratings, switching times and frequency, input capacitance, maker,
// application, the symbol and the package.
class QRTXIGBTDetails : public uikit::ViewController {
public:
    explicit QRTXIGBTDetails(std::string nibName);

    // Tested in order; a later match overwrites an earlier one.
    static const std::vector<semiconductors::PackageRow> kPackages;

    std::string trans_name;
    foundation::Value::Array trans_params;

    SCREEN_OUTLET(uikit::ImageView, imageScheme);
    SCREEN_OUTLET(uikit::ImageView, imagePackage);
    SCREEN_OUTLET(uikit::Label, labelPackage);
    SCREEN_OUTLET(uikit::Label, labelVces);
    SCREEN_OUTLET(uikit::Label, labelVges);
    SCREEN_OUTLET(uikit::Label, labelVcesat);
    SCREEN_OUTLET(uikit::Label, labelPc);
    SCREEN_OUTLET(uikit::Label, labelVcgs);
    SCREEN_OUTLET(uikit::Label, labelIc);
    SCREEN_OUTLET(uikit::Label, labelTj);
    SCREEN_OUTLET(uikit::Label, labelton);
    SCREEN_OUTLET(uikit::Label, labeltoff);
    SCREEN_OUTLET(uikit::Label, labelfreq);
    SCREEN_OUTLET(uikit::Label, labelCies);
    SCREEN_OUTLET(uikit::Label, labelApp);
    SCREEN_OUTLET(uikit::Label, labelChannel);
    SCREEN_OUTLET(uikit::Label, labelManuf);

    void viewDidLoad() override;
    void viewDidUnload() override;

private:
    const foundation::Value& entry(std::size_t position) const;
    std::string timeText(double nanoseconds) const;
    std::string frequencyText(double hertz) const;

    std::unique_ptr<Calculator> calculator;
};
