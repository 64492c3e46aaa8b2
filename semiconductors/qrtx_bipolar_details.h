#pragma once

#include <string>
#include <vector>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "semiconductors/package_table.h"
#include "semiconductors/transistor_details_screen.h"

// The details of one bipolar transistor: material, ratings, frequency, output capacitance, gain,
// maker, application, the symbol (plain or Darlington), the package and the pins.
class QRTXBipolarDetails : public TransistorDetailsScreen {
public:
    explicit QRTXBipolarDetails(std::string nibName);

    // The package rows in test order; the last two ("TO66", "R108") are tested after the pins.
    static const std::vector<semiconductors::PackageRow> kPackages;
    // Emitter, base and collector texts by pin code.
    static const std::vector<semiconductors::PinRow> kPins;

    SCREEN_OUTLET(uikit::Label, labelPackage);
    SCREEN_OUTLETS(uikit::ImageView, imagePackage, imageStruct);
    SCREEN_OUTLETS(uikit::Label, labelMaterial, labelManuf, labelPc, labelVceo, labelVcbo, labelVebo, labelIc, LabelTj,
                   labelCies, labelfreq, labelhFEmin, labelhFEmax, labelEmitter, labelBase, labelCollector, labelApp);

    void viewDidLoad() override;

private:
    void applyPackageRows(std::size_t first, std::size_t last, const std::string& code);
};
