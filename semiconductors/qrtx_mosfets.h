#pragma once

#include <memory>
#include <string>

#include "semiconductors/part_list_screen.h"

// The JFET/MOSFET list: loads once, when its view loads, and keeps the tapped row selected.
class QRTXMOSFETs : public PartListScreen {
public:
    QRTXMOSFETs();

protected:
    std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                       foundation::Value::Array params) override;
};
