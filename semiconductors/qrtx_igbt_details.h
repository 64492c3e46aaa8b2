#pragma once

#include <string>
#include <vector>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "semiconductors/package_table.h"
#include "semiconductors/transistor_details_screen.h"

// The details of one IGBT: ratings, switching times and frequency, input capacitance, maker,
// application, the symbol and the package.
class QRTXIGBTDetails : public TransistorDetailsScreen {
public:
    explicit QRTXIGBTDetails(std::string nibName);

    // Tested in order; a later match overwrites an earlier one.
    static const std::vector<semiconductors::PackageRow> kPackages;

    SCREEN_OUTLETS(uikit::ImageView, imageScheme, imagePackage);
    SCREEN_OUTLETS(uikit::Label, labelPackage, labelVces, labelVges, labelVcesat, labelPc, labelVcgs, labelIc, labelTj,
                   labelton, labeltoff, labelfreq, labelCies, labelApp, labelChannel, labelManuf);

    void viewDidLoad() override;

private:
    std::string timeText(double nanoseconds) const;
    std::string frequencyText(double hertz) const;
};
