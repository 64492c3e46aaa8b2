#pragma once

#include <cstdint>
#include <memory>

#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "ui/scaled_field.h"

// LC resonance f = 1 / (2π √(LC)): frequency, capacitance or inductance from the other two.
class QRTXLC : public uikit::ViewController {
public:
    QRTXLC();

    // The three quantities as read and shown, with silent clamps; the scene takes its segment titles from them.
    static const ui::ScaledFieldDescription kF, kC, kL;

    SCREEN_OUTLET(uikit::TextField, textEditF);
    SCREEN_OUTLET(uikit::TextField, textEditC);
    SCREEN_OUTLET(uikit::TextField, textEditL);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentF);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentC);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentL);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentGoal);
    SCREEN_OUTLET(uikit::Label, labelFm);
    SCREEN_OUTLET(uikit::Label, labelCm);
    SCREEN_OUTLET(uikit::Label, labelLm);

    void viewDidLoad() override;

    void keyboardClose(uikit::Responder* sender);
    void goalSelect(uikit::Responder* sender);

    void readF();
    void readC();
    void readL();
    void setF();
    void setC();
    void setL();
    void interfaceCalc();
    void keyboardDown();

    // Hz, F and H, and the exponents shown.
    double f = 0, c = 0, l = 0;
    int64_t fm = 0, cm = 0, lm = 0;

private:
    std::unique_ptr<Calculator> calculator;  // made in viewDidLoad
};
