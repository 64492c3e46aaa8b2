#pragma once

#include <string>
#include <vector>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "semiconductors/package_table.h"
#include "semiconductors/transistor_details_screen.h"

// The details of one junction FET or MOSFET: ratings, times, input capacitance, on-resistance,
// maker, application, the symbol and channel, the pins and the package.
class QRTXMOSFETsDetails : public TransistorDetailsScreen {
public:
    explicit QRTXMOSFETsDetails(std::string nibName);

    // The package rows in test order (the last match wins) and the gate, drain and source texts.
    static const std::vector<semiconductors::PackageRow> kPackages;
    static const std::vector<semiconductors::PinRow> kPins;

    SCREEN_OUTLETS(uikit::ImageView, imageStruct, imagePackage);
    SCREEN_OUTLETS(uikit::Label, labelStruct, labelManuf, labelPd, labelVdss, labelVdg, labelVgss, labelId, labelTj,
                   labelApp, labelCi, labelRds, labelTr, labelTf, labelPackage, labelGate, labelDrain, labelSource);

    void viewDidLoad() override;
};
