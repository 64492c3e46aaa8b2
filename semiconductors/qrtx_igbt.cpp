#include "semiconductors/qrtx_igbt.h"

#include "semiconductors/qrtx_igbt_details.h"

QRTXIGBT::QRTXIGBT() : PartListScreen(semiconductors::Family::IGBT, Loading::OnEveryAppearanceUntilRead) {}

std::shared_ptr<uikit::ViewController> QRTXIGBT::makeDetails(const std::string& name, foundation::Value::Array params) {
    return makeDetailsScreen<QRTXIGBTDetails>("QRTXIGBTDetails", name, std::move(params));
}
