#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "reference/preset_picker_screen.h"
#include "ui/qrtx_alert_view.h"

namespace reference {

// What tells the four ferrite core screens apart, as data.
struct CoreFamily {
    const char* file;                    // the bundle property list
    bool pseudoNumericOrder;             // presets by the number after their first two characters
    std::vector<const char*> materials;  // in the record's fixed order; empty: no material column
    std::size_t alPosition;              // record position of the first material's A_L
    uikit::Size panelSize;
    uikit::Rect pickerFrame;
    double presetColumnWidth;  // 0: the platform's default
    double materialColumnWidth;
    bool rowViews;   // bold 14 row labels instead of plain titles
    bool hFontRule;  // a long dimension H shrinks to bold 13 on a phone
    bool applyOnOk;  // OK first loads the record of the preset under the selection
};

// One shown value: a record position (offset from the chosen material's A_L when perMaterial),
// the looked-up suffix, and "N/A" for an empty value where the record says so.
struct CoreField {
    std::function<void(const std::string&)> show;
    std::size_t position;
    bool perMaterial = false;
    const char* suffixKey = nullptr;
    bool naWhenEmpty = false;
};

// The core screens' shared behaviour: the preset file, the picker panel, the material list of
// a preset and the showing of its record, all driven by the family and the screen's fields.
class CoreScreen : public PresetPickerScreen {
public:
    explicit CoreScreen(const CoreFamily& family);

    foundation::Value::Dictionary names;  // the preset file; keys are its preset names
    std::vector<std::string> keys2;       // the materials offered for the preset in items
    std::vector<std::string> items;       // the current preset's record
    int64_t nindex = 0;                   // record position of the chosen material's A_L

    void viewDidLoad() override;
    void itemsReload(int64_t row) override;
    void interfaceReload() override;

    const CoreFamily& family() const { return family_; }

protected:
    bool hasEntryColumn() const override { return !family_.materials.empty(); }
    std::size_t entryCount() const override { return keys2.size(); }
    std::string entryTitle(std::size_t row) const override { return keys2[row]; }
    double columnWidth(int64_t component) const override {
        return component == 0 ? family_.presetColumnWidth : family_.materialColumnWidth;
    }
    double rowLabelSize() const override { return family_.rowViews ? 14 : 0; }
    void presetConfirmed() override;

    virtual uikit::PickerView* presetPicker() const = 0;
    virtual uikit::Button* presetButton() const = 0;
    // The screen's own showing beyond its fields (inch fields, the H font).
    virtual void showExtras() {}
    // The record's string at a position, or "" past its end.
    std::string item(std::size_t position) const;

    std::vector<CoreField> fields;

    template <class T>
    static std::function<void(const std::string&)> into(uikit::Outlet<T>& outlet) {
        return [&outlet](const std::string& text) {
            if (outlet) outlet->setText(text);
        };
    }

    // Record positions of the values shown beside the dimensions: the core's geometry, then the
    // material's values, which are offsets from the chosen material's A_L when the family has
    // materials.
    struct ValuePositions {
        std::size_t sigmalA, ie, ae, amin, ve, al, mue, pv, weight, eCode;
    };

    // Adds the fields of the values `screen` has outlets for, each with its unit; no outlet, no
    // field (its position is not read).
    template <class Screen>
    void addValueFields(Screen& screen, const ValuePositions& at) {
        const bool perMaterial = !family_.materials.empty();
        fields.push_back({into(screen.labelSigmalA), at.sigmalA, false, " mm⁻¹"});
        fields.push_back({into(screen.labelIe), at.ie, false, " mm"});
        fields.push_back({into(screen.labelAe), at.ae, false, " mm²"});
        if constexpr (requires { screen.labelAmin; })
            fields.push_back({into(screen.labelAmin), at.amin, false, " mm²"});
        fields.push_back({into(screen.labelVe), at.ve, false, " mm³"});
        fields.push_back({into(screen.labelAL), at.al, perMaterial, " nH/N²"});
        fields.push_back({into(screen.labelMue), at.mue, perMaterial});
        if constexpr (requires { screen.labelPv; }) {
            fields.push_back({into(screen.labelPv), at.pv, perMaterial, " W/set", true});  // "N/A" when empty
        }
        fields.push_back({into(screen.labelWeight), at.weight, false, " g/set"});
        if constexpr (requires { screen.labelECode; })
            fields.push_back({into(screen.labelECode), at.eCode, perMaterial});
    }

private:
    const CoreFamily& family_;
};

}  // namespace reference
