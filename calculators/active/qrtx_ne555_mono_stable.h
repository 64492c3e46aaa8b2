#pragma once

#include <cstdint>
#include <memory>

#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "ui/scaled_field.h"

// 555 monostable: T = 1.1 R1 C1, one of R1, C1 and T computed from the other two; inputs out of
// range are clamped without a message.
class QRTXNE555MonoStable : public uikit::ViewController {
public:
    QRTXNE555MonoStable();

    static const ui::ScaledFieldDescription kR1, kC1, kT;
    // The mode control's tag: its change applies the mode's styles.
    static constexpr int64_t kModeTag = 3;

    SCREEN_OUTLET(uikit::TextField, textEditR1);
    SCREEN_OUTLET(uikit::TextField, textEditC1);
    SCREEN_OUTLET(uikit::TextField, textEditT);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentMain);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentR1);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentC1);
    SCREEN_OUTLET(uikit::SegmentedControl, segmentT);
    SCREEN_OUTLET(uikit::Label, labelR1);
    SCREEN_OUTLET(uikit::Label, labelC1);
    SCREEN_OUTLET(uikit::Label, labelT);

    void viewDidLoad() override;

    void keyboardClose(uikit::Responder* sender);
    // Mode 0 computes R1, 1 C1, 2 T; any other mode only shows the inputs.
    void interfaceCalc(int64_t mode);
    void readR1();
    void readC1();
    void readT();
    void setR1();
    void setC1();
    void setT();

    double r1 = 0, c1 = 0, t = 0;
    int64_t r1_mult = 0, c1_mult = 0, t_mult = 0;

private:
    ui::ScaledField fieldR1();
    ui::ScaledField fieldC1();
    ui::ScaledField fieldT();

    std::unique_ptr<Calculator> calculator;  // made in viewDidLoad
};
