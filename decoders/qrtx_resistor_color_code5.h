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
class QRTXResistorColorCode5 : public uikit::ViewController,
                               public uikit::PickerViewDataSource,
                               public uikit::PickerViewDelegate {
public:
    QRTXResistorColorCode5();
    ~QRTXResistorColorCode5() override;

    std::shared_ptr<uikit::ImageView> imageResistorColors5_1line;
    std::shared_ptr<uikit::ImageView> imageResistorColors5_2line;
    std::shared_ptr<uikit::ImageView> imageResistorColors5_3line;
    std::shared_ptr<uikit::ImageView> imageResistorColors5_4line;
    std::shared_ptr<uikit::ImageView> imageResistorColors5_5line;
    std::shared_ptr<uikit::Label> labelResistorColors5_value;
    std::shared_ptr<uikit::Label> labelResistorColors5NonTypical;
    std::shared_ptr<uikit::Label> labelResistorColors5TypicalValue;
    std::shared_ptr<uikit::PickerView> pickerColor5;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

    // Sets the picture of one band (1 to 5) from a colour code.
    void resistorColors5lines_loadimage(int32_t code, int32_t position);
    // Writes the value, its tolerance and the verdicts for the digits and the multiplier.
    void resistorColors5_interface(_QRTXCode3 digits, int32_t multiplier);

    const _QRTXCode3& digits() const { return rcode5; }
    int64_t multiplier() const { return r_mult5; }
    float tolerance() const { return r_accuracy5; }

private:
    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode5{1, 0, 0};
    int64_t r_mult5 = 0;
    float r_accuracy5 = 1;
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    std::vector<graphics::Color> colors4;
    std::vector<graphics::Color> colors5;
    // The picker's columns: colors1 to colors5, declared above.
    decoders::PickerColumns<graphics::Color> columns{{&colors1, &colors2, &colors3, &colors4, &colors5}};
};
