#pragma once

#include <cstdint>
#include <memory>

#include "engine/calculator.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"

// Ohm's law: current, voltage and resistance, one computed from the other two, and the power.
class QRTXOhmsLaw : public uikit::ViewController, public uikit::AlertViewDelegate {
public:
    QRTXOhmsLaw();

    std::shared_ptr<uikit::TextField> textEditCurrent, textEditVoltage, textEditResist;
    std::shared_ptr<uikit::SegmentedControl> selectorCurrentMult, selectorVoltageMult, selectorResistMult;
    std::shared_ptr<uikit::SegmentedControl> selectorCalc;
    std::shared_ptr<uikit::Label> labelCurrentMult, labelVoltageMult, labelResistMult, labelPower;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override;

    // 1 computes I, 2 V, 3 R; any other number only sets the labels.
    void ohmsLawCalculate(int64_t goal);
    void dataInput(uikit::Responder* sender);
    void buttonCalculate(uikit::Responder* sender);
    void goalSelect(uikit::Responder* sender);
    void multChange(uikit::Responder* sender);

    int64_t ohm_current_mult = 0, ohm_voltage_mult = 0, ohm_resist_mult = 0;

private:
    int64_t goalPlusOne() const;

    std::unique_ptr<Calculator> calculator;  // made in viewDidLoad
};
