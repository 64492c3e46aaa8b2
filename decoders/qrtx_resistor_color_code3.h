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
class QRTXResistorColorCode3 : public uikit::ViewController,
                               public uikit::PickerViewDataSource,
                               public uikit::PickerViewDelegate {
public:
    QRTXResistorColorCode3();
    ~QRTXResistorColorCode3() override;

    std::shared_ptr<uikit::ImageView> imageLines1;
    std::shared_ptr<uikit::ImageView> imageLines2;
    std::shared_ptr<uikit::ImageView> imageLines3;
    std::shared_ptr<uikit::Label> labelResistorColors3_value;
    std::shared_ptr<uikit::Label> labelResistorColors3NonTypical;
    std::shared_ptr<uikit::Label> labelResistor3TypicalValue;
    std::shared_ptr<uikit::PickerView> pickerColor3;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

    // Sets the picture of one band (1 to 3) from a colour code.
    void resistorColors3lines_loadimage(int32_t code, int32_t position);
    // Writes the value and the verdicts of a code.
    void resistorColors3_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return rcode3; }

private:
    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 rcode3{0, 0, 0};
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    // The picker's columns: colors1 to colors3, declared above.
    decoders::PickerColumns<graphics::Color> columns{{&colors1, &colors2, &colors3}};
};
