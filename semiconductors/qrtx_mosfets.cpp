#include "semiconductors/qrtx_mosfets.h"

#include "semiconductors/qrtx_mosfets_details.h"

QRTXMOSFETs::QRTXMOSFETs() : PartListScreen(semiconductors::Family::MOSFET, Loading::WhenViewLoads) {}

std::shared_ptr<uikit::ViewController> QRTXMOSFETs::makeDetails(const std::string& name,
                                                                foundation::Value::Array params) {
    return makeDetailsScreen<QRTXMOSFETsDetails>("QRTXMOSFETsDetails", name, std::move(params));
}
