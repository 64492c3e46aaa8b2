#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/calculator.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"

// A typed resistance turned into the colour bands of a three-, four- or five-band resistor.
class QRTXResistorColorCode : public uikit::ViewController {
public:
    QRTXResistorColorCode();

    std::shared_ptr<uikit::TextField> textFieldByValueMainInput;
    std::shared_ptr<uikit::SegmentedControl> segmentByValueMain;
    std::shared_ptr<uikit::Label> labelByValueSuffix;
    std::shared_ptr<uikit::SegmentedControl> segmentByValueLinesOut;
    std::shared_ptr<uikit::ImageView> imageByValueLine0;
    std::shared_ptr<uikit::ImageView> imageByValueLine1;
    std::shared_ptr<uikit::ImageView> imageByValueLine2;
    std::shared_ptr<uikit::ImageView> imageByValueLine3;
    std::shared_ptr<uikit::ImageView> imageByValueLine4;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    void buttonByValueCalcMain(uikit::Responder* sender);
    void selectorTestAction(uikit::Responder* sender);
    void selectorByValueLinesChange(uikit::Responder* sender);
    void enterValueCheck();

    // 0 to 9 for a digit, 10 for "." or ",", -1 for anything else (a minus sign too).
    int64_t charCheck(const std::string& character) const;
    // Picture names of a middle band and of a first (edge) band.
    std::optional<std::string> image_by_code(int64_t code) const;
    std::optional<std::string> image_by_code0(int64_t code) const;

    int64_t linesSelected() const { return lines_sel; }

private:
    std::unique_ptr<Calculator> calculator;
    int64_t lines_sel = 4;
};
