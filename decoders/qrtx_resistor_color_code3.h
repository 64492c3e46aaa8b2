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

// Three-band resistors: two digits and a multiplier, no tolerance band (±20 %, tested against E6).
class QRTXResistorColorCode3 : public uikit::ViewController {
public:
    SCREEN_OUTLET(uikit::ImageView, imageLines1);
    SCREEN_OUTLET(uikit::ImageView, imageLines2);
    SCREEN_OUTLET(uikit::ImageView, imageLines3);
    SCREEN_OUTLET(uikit::Label, labelResistorColors3_value);
    SCREEN_OUTLET(uikit::Label, labelResistorColors3NonTypical);
    SCREEN_OUTLET(uikit::Label, labelResistor3TypicalValue);
    SCREEN_OUTLET(uikit::PickerView, pickerColor3);

    void viewDidLoad() override;

    // The picker's data source and delegate: the colour columns.
    decoders::PickerColumns<graphics::Color>& pickerColumns() { return columns; }

    // Sets the picture of one band (1 to 3) from a colour code.
    void resistorColors3lines_loadimage(int32_t code, int32_t position);
    // Writes the value and the verdicts of a code.
    void resistorColors3_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return rcode3; }

private:
    // The user's pick of row `row` in column `component`, one of the columns' entries.
    void didSelectRow(int64_t row, int64_t component);

    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode3{0, 0, 0};
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    decoders::PickerColumns<graphics::Color> columns{
        pickerColor3, {&colors1, &colors2, &colors3}, {.phone = 96, .pad = 96}, [this](int64_t row, int64_t column) {
            didSelectRow(row, column);
        }};
};
