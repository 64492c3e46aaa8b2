// Nibs of the bipolar details screen: symbol, package picture and caption, the pins, then the
// rating rows.

#include <memory>

#include "platform/uikit/storyboard.h"
#include "resources/nibs/details_layout.h"
#include "semiconductors/package_table.h"
#include "semiconductors/qrtx_bipolar_details.h"

namespace {

namespace details = nibs::details;

std::shared_ptr<uikit::View> build(uikit::ViewController& owner) {
    auto view = details::makeView();
    auto head = details::addHead(*view);
    head.package->setImage(semiconductors::devicePicture("question_sign"));
    const std::shared_ptr<uikit::Label> pins[3] = {std::make_shared<uikit::Label>(), std::make_shared<uikit::Label>(),
                                                   std::make_shared<uikit::Label>()};
    const char* const pinCaptions[3] = {"E:", "B:", "C:"};
    details::addPins(*view, pinCaptions, pins);
    auto rows = details::rowsBelowHead(*view);
    auto* screen = dynamic_cast<QRTXBipolarDetails*>(&owner);
    const auto row = [&](const char* caption, uikit::Outlet<uikit::Label> QRTXBipolarDetails::*outlet) {
        auto value = rows.addRow(caption);
        if (screen) screen->*outlet = value;
    };
    row("Material:", &QRTXBipolarDetails::labelMaterial);
    row("Pc:", &QRTXBipolarDetails::labelPc);
    row("Vcbo:", &QRTXBipolarDetails::labelVcbo);
    row("Vceo:", &QRTXBipolarDetails::labelVceo);
    row("Vebo:", &QRTXBipolarDetails::labelVebo);
    row("Ic:", &QRTXBipolarDetails::labelIc);
    row("Tj:", &QRTXBipolarDetails::LabelTj);
    row("fT:", &QRTXBipolarDetails::labelfreq);
    row("Cob:", &QRTXBipolarDetails::labelCies);
    row("hFE min:", &QRTXBipolarDetails::labelhFEmin);
    row("hFE max:", &QRTXBipolarDetails::labelhFEmax);
    row("Maker:", &QRTXBipolarDetails::labelManuf);
    row("Use:", &QRTXBipolarDetails::labelApp);
    if (screen) {
        screen->imageStruct = head.symbol;
        screen->imagePackage = head.package;
        screen->labelPackage = head.packageCaption;
        screen->labelEmitter = pins[0];
        screen->labelBase = pins[1];
        screen->labelCollector = pins[2];
    }
    return view;
}

const uikit::NibRegistration phone{"QRTXBipolarDetails", &build};
const uikit::NibRegistration pad{"QRTXBipolarDetails_iPad", &build};

}  // namespace
