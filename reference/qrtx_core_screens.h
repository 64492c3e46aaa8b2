#pragma once

#include "reference/core_screen.h"

namespace reference {

// The E and ER core screens' fields: the two share the record layout and the outlets.
class ECoreLayout : public CoreScreen {
public:
    explicit ECoreLayout(const CoreFamily& family);

    SCREEN_OUTLET(uikit::Button, buttonPresetSelect);
    SCREEN_OUTLET(uikit::PickerView, pickerPreseter);
    SCREEN_OUTLETS(uikit::TextField, textFieldA, textFieldB, textFieldC, textFieldD, textFieldH, textFieldh);
    SCREEN_OUTLETS(uikit::Label, labelSigmalA, labelIe, labelAe, labelAmin, labelVe, labelAL, labelMue, labelPv,
                   labelECode, labelWeight);

protected:
    uikit::PickerView* presetPicker() const override { return pickerPreseter.get(); }
    uikit::Button* presetButton() const override { return buttonPresetSelect.get(); }
    void showExtras() override;
};

extern const CoreFamily kECores, kERCores, kRingCores, kEICores;

}  // namespace reference

// E cores ("cores_e").
class QRTXECores : public reference::ECoreLayout {
public:
    QRTXECores() : ECoreLayout(reference::kECores) {}
};

// ER cores ("cores_er").
class QRTXERCores : public reference::ECoreLayout {
public:
    QRTXERCores() : ECoreLayout(reference::kERCores) {}
};

// Ring cores ("cores_r"): diameters and height in millimetres and inches.
class QRTXRCores : public reference::CoreScreen {
public:
    QRTXRCores();

    SCREEN_OUTLET(uikit::Button, buttonPresetSelect);
    SCREEN_OUTLET(uikit::PickerView, pickerPreseter);
    SCREEN_OUTLETS(uikit::TextField, textFieldDmm, textFielddmm, textFieldhmm, textFieldDinch, textFielddinch,
                   textFieldhinch);
    SCREEN_OUTLETS(uikit::Label, labelSigmalA, labelIe, labelAe, labelVe, labelAL, labelMue, labelECode, labelWeight);

    // A stored millimetre text in inches, "%.3f" (0.000 for no number).
    static std::string inchText(const std::string& millimetres);

protected:
    uikit::PickerView* presetPicker() const override { return pickerPreseter.get(); }
    uikit::Button* presetButton() const override { return buttonPresetSelect.get(); }
    void showExtras() override;
};

// EI cores ("cores_ei"): one value set per core, no material column.
class QRTXEICores : public reference::CoreScreen {
public:
    QRTXEICores();

    SCREEN_OUTLET(uikit::Button, buttonSelector);
    SCREEN_OUTLET(uikit::PickerView, pickerSelector);
    SCREEN_OUTLETS(uikit::TextField, labelA, labelB, labelC, labelD, labelE, labelF, labelI);
    SCREEN_OUTLETS(uikit::Label, labelSigmalA, labelAe, labelAmin, labelIe, labelVe, labelAL, labelMue, labelPv,
                   labelWeight);

    void selectPreset(uikit::Responder* sender) { presetChange(sender); }

protected:
    uikit::PickerView* presetPicker() const override { return pickerSelector.get(); }
    uikit::Button* presetButton() const override { return buttonSelector.get(); }
};
