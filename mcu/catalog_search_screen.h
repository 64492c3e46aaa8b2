#pragma once

#include <memory>
#include <string>

#include "mcu/parametric_search_screen.h"
#include "platform/foundation/value.h"
#include "ui/pad.h"

// A catalog's search screen: a row opens the catalog's details screen from its nib ("_iPad" on
// a pad), handed the device's name and record.
template <class Details>
class McuCatalogSearchScreen : public McuParametricSearchScreen {
protected:
    McuCatalogSearchScreen(const mcu::SearchDescription& description, const char* detailsNib)
        : McuParametricSearchScreen(description), detailsNib_(detailsNib) {}

    std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                       const foundation::Value& record) override {
        auto details = std::make_shared<Details>(ui::padSuffixed(detailsNib_));
        details->dev_name = name;
        details->params = decltype(details->params)(record);
        return details;
    }

private:
    const char* detailsNib_;
};
