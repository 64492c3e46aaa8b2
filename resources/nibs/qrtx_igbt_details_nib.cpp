// Nibs of the IGBT details screen: symbol, package picture and caption, then the rating rows.

#include <memory>

#include "platform/uikit/storyboard.h"
#include "resources/nibs/details_layout.h"
#include "semiconductors/package_table.h"
#include "semiconductors/qrtx_igbt_details.h"

namespace {

namespace details = nibs::details;

std::shared_ptr<uikit::View> build(uikit::ViewController& owner) {
    auto view = details::makeView();
    auto head = details::addHead(*view);
    head.package->setImage(semiconductors::devicePicture("question_sign"));
    auto rows = details::rowsBelowHead(*view);
    auto* screen = dynamic_cast<QRTXIGBTDetails*>(&owner);
    const auto row = [&](const char* caption, uikit::Outlet<uikit::Label> QRTXIGBTDetails::*outlet) {
        auto value = rows.addRow(caption);
        if (screen) screen->*outlet = value;
    };
    row("Pc:", &QRTXIGBTDetails::labelPc);
    row("Vces:", &QRTXIGBTDetails::labelVces);
    row("Vce(sat):", &QRTXIGBTDetails::labelVcesat);
    row("Vcgs:", &QRTXIGBTDetails::labelVcgs);
    row("Vges:", &QRTXIGBTDetails::labelVges);
    row("Ic:", &QRTXIGBTDetails::labelIc);
    row("Tj:", &QRTXIGBTDetails::labelTj);
    row("ton:", &QRTXIGBTDetails::labelton);
    row("toff:", &QRTXIGBTDetails::labeltoff);
    row("f:", &QRTXIGBTDetails::labelfreq);
    row("Cies:", &QRTXIGBTDetails::labelCies);
    row("Maker:", &QRTXIGBTDetails::labelManuf);
    row("Use:", &QRTXIGBTDetails::labelApp);
    if (screen) {
        screen->imageScheme = head.symbol;
        screen->labelChannel = head.symbolCaption;
        screen->imagePackage = head.package;
        screen->labelPackage = head.packageCaption;
    }
    return view;
}

const uikit::NibRegistration phone{"QRTXIGBTDetails", &build};
const uikit::NibRegistration pad{"QRTXIGBTDetails_iPad", &build};

}  // namespace
