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

// Axial (moulded) inductors: two digits and a multiplier in microhenries, and a tolerance band.
class QRTXAxialInductors : public uikit::ViewController {
public:
    SCREEN_OUTLET(uikit::ImageView, imageAxialInductors1);
    SCREEN_OUTLET(uikit::ImageView, imageAxialInductors2);
    SCREEN_OUTLET(uikit::ImageView, imageAxialInductors3);
    SCREEN_OUTLET(uikit::ImageView, imageAxialInductors4);
    SCREEN_OUTLET(uikit::Label, labelAxialInductorsMain);
    SCREEN_OUTLET(uikit::Label, labelAxialInductorsNonTypical);
    SCREEN_OUTLET(uikit::Label, labelAxialInductorsTypical);
    SCREEN_OUTLET(uikit::PickerView, pickerColor4);

    void viewDidLoad() override;

    // The picker's data source and delegate: the colour columns.
    decoders::PickerColumns<graphics::Color>& pickerColumns() { return columns; }

    // Sets the picture of one band (1 to 4): a colour code, or for band 4 the tolerance in percent.
    void axialInductors_loadimage(int64_t key, int32_t position);
    // Writes the value, the verdicts and the value label of a code in microhenries.
    void axialInductors_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return axial4; }
    float tolerance() const { return axial_accuracy; }

private:
    // The user's pick of row `row` in column `component`, one of the columns' entries.
    void didSelectRow(int64_t row, int64_t component);

    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 axial4{1, 0, 0};
    float axial_accuracy = 5;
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
