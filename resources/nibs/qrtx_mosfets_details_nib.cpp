// Nibs of the JFET/MOSFET details screen: symbol and channel, package picture and caption, the
// pins, then the rating rows.

#include <memory>

#include "platform/uikit/storyboard.h"
#include "resources/nibs/details_layout.h"
#include "semiconductors/package_table.h"
#include "semiconductors/qrtx_mosfets_details.h"

namespace {

namespace details = nibs::details;

std::shared_ptr<uikit::View> build(uikit::ViewController& owner) {
    auto view = details::makeView();
    auto head = details::addHead(*view);
    head.package->setImage(semiconductors::devicePicture("question_sign"));
    const std::shared_ptr<uikit::Label> pins[3] = {std::make_shared<uikit::Label>(), std::make_shared<uikit::Label>(),
                                                   std::make_shared<uikit::Label>()};
    const char* const pinCaptions[3] = {"G:", "D:", "S:"};
    details::addPins(*view, pinCaptions, pins);
    auto rows = details::rowsBelowHead(*view);
    auto* screen = dynamic_cast<QRTXMOSFETsDetails*>(&owner);
    const auto row = [&](const char* caption, uikit::Outlet<uikit::Label> QRTXMOSFETsDetails::*outlet) {
        auto value = rows.addRow(caption);
        if (screen) screen->*outlet = value;
    };
    row("Pd:", &QRTXMOSFETsDetails::labelPd);
    row("Vdss:", &QRTXMOSFETsDetails::labelVdss);
    row("Vdg:", &QRTXMOSFETsDetails::labelVdg);
    row("Vgss:", &QRTXMOSFETsDetails::labelVgss);
    row("Id:", &QRTXMOSFETsDetails::labelId);
    row("Tj:", &QRTXMOSFETsDetails::labelTj);
    row("Rds(on):", &QRTXMOSFETsDetails::labelRds);
    row("tr:", &QRTXMOSFETsDetails::labelTr);
    row("tf:", &QRTXMOSFETsDetails::labelTf);
    row("Ciss:", &QRTXMOSFETsDetails::labelCi);
    row("Maker:", &QRTXMOSFETsDetails::labelManuf);
    row("Use:", &QRTXMOSFETsDetails::labelApp);
    if (screen) {
        screen->imageStruct = head.symbol;
        screen->labelStruct = head.symbolCaption;
        screen->imagePackage = head.package;
        screen->labelPackage = head.packageCaption;
        screen->labelGate = pins[0];
        screen->labelDrain = pins[1];
        screen->labelSource = pins[2];
    }
    return view;
}

const uikit::NibRegistration phone{"QRTXMOSFETsDetails", &build};
const uikit::NibRegistration pad{"QRTXMOSFETsDetails_iPad", &build};

}  // namespace
