#pragma once

#include <cstdint>
#include <memory>

#include "calculators/active/op_amp_stage.h"
#include "engine/calculator.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "ui/scaled_field.h"

// An op-amp stage screen: R1, R2, Vout, Vin and the gain, the edited field's tag choosing what is
// computed. The inverting and the non-inverting screen differ only in their stage.
class OpAmpStageScreen : public uikit::ViewController, public uikit::AlertViewDelegate {
public:
    VALUE_ROW_OUTLETS(textEditR1, segmentR1Mult, labelR1Mult);
    VALUE_ROW_OUTLETS(textEditR2, segmentR2Mult, labelR2Mult);
    VALUE_ROW_OUTLETS(textEditVout, segmentVoutMult, labelVoutMult);
    VALUE_ROW_OUTLETS(textEditVin, segmentVinMult, labelVinMult);
    SCREEN_OUTLET(uikit::TextField, textEditGain);

    void viewDidLoad() override;
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override;

    void keyboardClose(uikit::Responder* sender);
    void nominazeE24(uikit::Responder* sender);

    double r1 = 0, r2 = 0, vout = 0, vin = 0, gain = 0;
    int64_t r1_mult = 0, r2_mult = 0, vout_mult = 0, vin_mult = 0;

protected:
    explicit OpAmpStageScreen(active::op_amp::Stage stage);

    // The computation for the edited field's tag, on this screen's stage.
    void computeStage(int64_t tag);

private:
    active::op_amp::Fields fields();

    active::op_amp::Stage stage_;
    std::unique_ptr<Calculator> calculator;  // made in viewDidLoad
};
