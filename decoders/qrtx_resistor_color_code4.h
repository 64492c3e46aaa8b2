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
class QRTXResistorColorCode4 : public uikit::ViewController,
                               public uikit::PickerViewDataSource,
                               public uikit::PickerViewDelegate {
public:
    QRTXResistorColorCode4();
    ~QRTXResistorColorCode4() override;

    std::shared_ptr<uikit::ImageView> imageResistorColors4_1line;
    std::shared_ptr<uikit::ImageView> imageResistorColors4_2line;
    std::shared_ptr<uikit::ImageView> imageResistorColors4_3line;
    std::shared_ptr<uikit::ImageView> imageResistorColors4_4line;
    std::shared_ptr<uikit::Label> labelResistorColors4_value;
    std::shared_ptr<uikit::Label> labelResistorColors4NonTypical;
    std::shared_ptr<uikit::Label> labelResistorColors4TypicalValue;
    std::shared_ptr<uikit::PickerView> pickerColor4;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

    // Sets the picture of one band (1 to 4) from a colour code.
    void resistorColors4lines_loadimage(int32_t code, int32_t position);
    // Writes the value, its tolerance and the verdicts of a code.
    void resistorColors4_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return rcode4; }
    float tolerance() const { return r_accuracy4; }

private:
    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode4{0, 0, 0};
    float r_accuracy4 = 5;
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    std::vector<graphics::Color> colors4;
    // The picker's columns: colors1 to colors4, declared above.
    decoders::PickerColumns<graphics::Color> columns{{&colors1, &colors2, &colors3, &colors4}};
};
