#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "decoders/picker_columns.h"
#include "engine/calculator.h"
#include "platform/graphics/color.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"

// Five-band resistors: three digits, a multiplier and a tolerance band dialled on a picker.
class QRTXResistorColorCode5 : public uikit::ViewController {
public:
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors5_1line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors5_2line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors5_3line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors5_4line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors5_5line);
    SCREEN_OUTLET(uikit::Label, labelResistorColors5_value);
    SCREEN_OUTLET(uikit::Label, labelResistorColors5NonTypical);
    SCREEN_OUTLET(uikit::Label, labelResistorColors5TypicalValue);
    SCREEN_OUTLET(uikit::PickerView, pickerColor5);

    void viewDidLoad() override;

    // The picker's data source and delegate: the colour columns.
    decoders::PickerColumns<graphics::Color>& pickerColumns() { return columns; }

    // Sets the picture of one band (1 to 5) from a colour code.
    void resistorColors5lines_loadimage(int32_t code, int32_t position);
    // Writes the value, its tolerance and the verdicts for the digits and the multiplier.
    void resistorColors5_interface(_QRTXCode3 digits, int32_t multiplier);

    const _QRTXCode3& digits() const { return rcode5; }
    int64_t multiplier() const { return r_mult5; }
    float tolerance() const { return r_accuracy5; }

private:
    // The user's pick of row `row` in column `component`, one of the columns' entries.
    void didSelectRow(int64_t row, int64_t component);

    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode5{1, 0, 0};
    int64_t r_mult5 = 0;
    float r_accuracy5 = 1;
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    std::vector<graphics::Color> colors4;
    std::vector<graphics::Color> colors5;
    decoders::PickerColumns<graphics::Color> columns{
        pickerColor5,
        {&colors1, &colors2, &colors3, &colors4, &colors5},
        {.phone = 57.6, .pad = 96},
        [this](int64_t row, int64_t column) { didSelectRow(row, column); }};
};
