#pragma once

#include "reference/core_screen.h"

namespace reference {

// The E and ER core screens' fields: the two share the record layout and the outlets.
class ECoreLayout : public CoreScreen {
public:
    explicit ECoreLayout(const CoreFamily& family);

    SCREEN_OUTLET(uikit::Button, buttonPresetSelect);
    SCREEN_OUTLET(uikit::PickerView, pickerPreseter);
    SCREEN_OUTLET(uikit::TextField, textFieldA);
    SCREEN_OUTLET(uikit::TextField, textFieldB);
    SCREEN_OUTLET(uikit::TextField, textFieldC);
    SCREEN_OUTLET(uikit::TextField, textFieldD);
    SCREEN_OUTLET(uikit::TextField, textFieldH);
    SCREEN_OUTLET(uikit::TextField, textFieldh);
    SCREEN_OUTLET(uikit::Label, labelSigmalA);
    SCREEN_OUTLET(uikit::Label, labelIe);
    SCREEN_OUTLET(uikit::Label, labelAe);
    SCREEN_OUTLET(uikit::Label, labelAmin);
    SCREEN_OUTLET(uikit::Label, labelVe);
    SCREEN_OUTLET(uikit::Label, labelAL);
    SCREEN_OUTLET(uikit::Label, labelMue);
    SCREEN_OUTLET(uikit::Label, labelPv);
    SCREEN_OUTLET(uikit::Label, labelECode);
    SCREEN_OUTLET(uikit::Label, labelWeight);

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
    SCREEN_OUTLET(uikit::TextField, textFieldDmm);
    SCREEN_OUTLET(uikit::TextField, textFielddmm);
    SCREEN_OUTLET(uikit::TextField, textFieldhmm);
    SCREEN_OUTLET(uikit::TextField, textFieldDinch);
    SCREEN_OUTLET(uikit::TextField, textFielddinch);
    SCREEN_OUTLET(uikit::TextField, textFieldhinch);
    SCREEN_OUTLET(uikit::Label, labelSigmalA);
    SCREEN_OUTLET(uikit::Label, labelIe);
    SCREEN_OUTLET(uikit::Label, labelAe);
    SCREEN_OUTLET(uikit::Label, labelVe);
    SCREEN_OUTLET(uikit::Label, labelAL);
    SCREEN_OUTLET(uikit::Label, labelMue);
    SCREEN_OUTLET(uikit::Label, labelECode);
    SCREEN_OUTLET(uikit::Label, labelWeight);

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
    SCREEN_OUTLET(uikit::TextField, labelA);
    SCREEN_OUTLET(uikit::TextField, labelB);
    SCREEN_OUTLET(uikit::TextField, labelC);
    SCREEN_OUTLET(uikit::TextField, labelD);
    SCREEN_OUTLET(uikit::TextField, labelE);
    SCREEN_OUTLET(uikit::TextField, labelF);
    SCREEN_OUTLET(uikit::TextField, labelI);
    SCREEN_OUTLET(uikit::Label, labelSigmalA);
    SCREEN_OUTLET(uikit::Label, labelAe);
    SCREEN_OUTLET(uikit::Label, labelAmin);
    SCREEN_OUTLET(uikit::Label, labelIe);
    SCREEN_OUTLET(uikit::Label, labelVe);
    SCREEN_OUTLET(uikit::Label, labelAL);
    SCREEN_OUTLET(uikit::Label, labelMue);
    SCREEN_OUTLET(uikit::Label, labelPv);
    SCREEN_OUTLET(uikit::Label, labelWeight);

    void selectPreset(uikit::Responder* sender) { presetChange(sender); }

protected:
    uikit::PickerView* presetPicker() const override { return pickerSelector.get(); }
    uikit::Button* presetButton() const override { return buttonSelector.get(); }
};
