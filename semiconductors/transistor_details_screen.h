#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/calculator.h"
#include "platform/foundation/value.h"
#include "platform/uikit/view_controller.h"

// What the bipolar, FET and IGBT details screens share: the part's name and record as the list
// hands them over, the name as the title, the engine that scales the values, and letting go of
// all of it with the view.
class TransistorDetailsScreen : public uikit::ViewController {
public:
    std::string trans_name;
    foundation::Value::Array trans_params;

    // The title and a fresh engine; each screen fills its outlets after it.
    void viewDidLoad() override;
    void viewDidUnload() override;

protected:
    explicit TransistorDetailsScreen(std::string nibName);

    // The record's entry at a position (an empty one beyond its end).
    const foundation::Value& entry(std::size_t position) const;

    std::unique_ptr<Calculator> calculator;
};
