#pragma once

#include <memory>
#include <string>

#include "semiconductors/part_list_screen.h"

// The IGBT list: loads on its first appearance and clears its selection before each.
class QRTXIGBT : public PartListScreen {
public:
    QRTXIGBT();

protected:
    std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                       foundation::Value::Array params) override;
};
