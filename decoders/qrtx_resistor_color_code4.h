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

// Four-band resistors: two digits, a multiplier and a gold (E24) or silver (E12) tolerance band.
class QRTXResistorColorCode4 : public uikit::ViewController {
public:
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors4_1line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors4_2line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors4_3line);
    SCREEN_OUTLET(uikit::ImageView, imageResistorColors4_4line);
    SCREEN_OUTLET(uikit::Label, labelResistorColors4_value);
    SCREEN_OUTLET(uikit::Label, labelResistorColors4NonTypical);
    SCREEN_OUTLET(uikit::Label, labelResistorColors4TypicalValue);
    SCREEN_OUTLET(uikit::PickerView, pickerColor4);

    void viewDidLoad() override;

    // The picker's data source and delegate: the colour columns.
    decoders::PickerColumns<graphics::Color>& pickerColumns() { return columns; }

    // Sets the picture of one band (1 to 4) from a colour code.
    void resistorColors4lines_loadimage(int32_t code, int32_t position);
    // Writes the value, its tolerance and the verdicts of a code.
    void resistorColors4_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return rcode4; }
    float tolerance() const { return r_accuracy4; }

private:
    // The user's pick of row `row` in column `component`, one of the columns' entries.
    void didSelectRow(int64_t row, int64_t component);

    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode4{0, 0, 0};
    float r_accuracy4 = 5;
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    std::vector<graphics::Color> colors4;
    decoders::PickerColumns<graphics::Color> columns{
        pickerColor4,
        {&colors1, &colors2, &colors3, &colors4},
        {.phone = 72, .pad = 96},
        [this](int64_t row, int64_t column) { didSelectRow(row, column); }};
};
