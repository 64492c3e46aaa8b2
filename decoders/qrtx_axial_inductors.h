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
class QRTXAxialInductors : public uikit::ViewController,
                           public uikit::PickerViewDataSource,
                           public uikit::PickerViewDelegate {
public:
    QRTXAxialInductors();
    ~QRTXAxialInductors() override;

    std::shared_ptr<uikit::ImageView> imageAxialInductors1;
    std::shared_ptr<uikit::ImageView> imageAxialInductors2;
    std::shared_ptr<uikit::ImageView> imageAxialInductors3;
    std::shared_ptr<uikit::ImageView> imageAxialInductors4;
    std::shared_ptr<uikit::Label> labelAxialInductorsMain;
    std::shared_ptr<uikit::Label> labelAxialInductorsNonTypical;
    std::shared_ptr<uikit::Label> labelAxialInductorsTypical;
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

    // Sets the picture of one band (1 to 4): a colour code, or for band 4 the tolerance in percent.
    void axialInductors_loadimage(int64_t key, int32_t position);
    // Writes the value, the verdicts and the value label of a code in microhenries.
    void axialInductors_interface(_QRTXCode3 code);

    const _QRTXCode3& code() const { return axial4; }
    float tolerance() const { return axial_accuracy; }

private:
    std::unique_ptr<Calculator> calculator;
    _QRTXCode3 axial4{1, 0, 0};
    float axial_accuracy = 5;
    std::vector<graphics::Color> colors1;
    std::vector<graphics::Color> colors2;
    std::vector<graphics::Color> colors3;
    std::vector<graphics::Color> colors4;
    // The picker's columns: colors1 to colors4, declared above.
    decoders::PickerColumns<graphics::Color> columns{{&colors1, &colors2, &colors3, &colors4}};
};
