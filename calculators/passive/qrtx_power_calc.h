#pragma once

#include <cstdint>
#include <memory>

#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"

// Power, voltage and current, P = V × I, one computed from the other two, and the load's Z.
class QRTXPowerCalc : public uikit::ViewController {
public:
    QRTXPowerCalc();

    std::shared_ptr<uikit::TextField> textEditP, textEditV, textEditI;
    std::shared_ptr<uikit::SegmentedControl> segmentsP, segmentsV, segmentsI;
    std::shared_ptr<uikit::SegmentedControl> segmentsMain;
    std::shared_ptr<uikit::Label> labelP, labelV, labelI, labelZ;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    void keyboardClose(uikit::Responder* sender);
    void goalChange(uikit::Responder* sender);

    void getP();
    void getV();
    void getI();
    void setP();
    void setV();
    void setI();
    void setZ();
    void calc();

    // Values in W, V, A and Ω, and the exponents shown.
    double p = 0, v = 0, i = 0, z = 0;
    int64_t pm = 0, vm = 0, im = 0;

private:
    void resignFields();

    std::unique_ptr<Calculator> calculator;  // made in viewDidLoad
};
