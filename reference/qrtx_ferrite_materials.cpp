#include "reference/qrtx_ferrite_materials.h"

#include <cstdio>

#include "platform/foundation/bundle.h"
#include "platform/foundation/number_text.h"
#include "reference/bundle_records.h"
#include "reference/picker_panel.h"

namespace {

// The button reads maker, blank, en dash, blank, material.
constexpr const char* kMakerSeparator = " \u2013 ";

void showValue(uikit::Label* label, const std::string& value, const char* suffix) {
    if (!label) return;
    if (value.empty()) {
        label->setText(foundation::localizedString("NA"));
        label->setTextColor(uikit::Color::lightGray());
    } else {
        label->setText(value + suffix);
        label->setTextColor(uikit::Color::black());
    }
}

}  // namespace

QRTXFerriteMaterials::QRTXFerriteMaterials() {
    registerAction("presetChange:", [this](uikit::Responder* sender) { presetChange(sender); });
}

void QRTXFerriteMaterials::viewDidLoad() {
    calculator = std::make_unique<Calculator>();
    names = reference::loadBundleDictionary("ferrite_materials");
    usage = reference::loadBundleDictionary("ferrite_materials_usage");
    keys = reference::sortedKeys(names);
    presetAlert = reference::makePickerPanel("Select material", sharedAs<uikit::AlertViewDelegate>(), {270, 280},
                                             pickerPreseter, {0, 26, 270, 216});
    items.clear();
    itemsReload(0);
    if (pickerPreseter) {
        pickerPreseter->reloadAllComponents();
        pickerPreseter->selectRow(0, 0, false);
        pickerPreseter->selectRow(0, 1, false);
    }
    interfaceReload();
    uikit::ViewController::viewDidLoad();
}

void QRTXFerriteMaterials::viewDidUnload() {
    calculator.reset();
    uikit::ViewController::viewDidUnload();
}

void QRTXFerriteMaterials::presetChange(uikit::Responder*) {
    if (presetAlert) presetAlert->show();
}

void QRTXFerriteMaterials::itemsReload(int64_t row) {
    items.clear();
    if (row < 0 || row >= static_cast<int64_t>(keys.size())) return;
    items = reference::arrayAt(names, keys[static_cast<std::size_t>(row)]);
}

std::string QRTXFerriteMaterials::frequencyText(const Calculator& calc, double hertz) {
    if (hertz == 0) return {};
    const _QRTXNormalize n = calc.normalizeValue9(hertz, false);
    const char* unit = n.exponent == 9 ? " GHz" : n.exponent == 6 ? " MHz" : n.exponent == 3 ? " kHz" : " Hz";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(n.mantissa));
    return buffer + std::string(unit);
}

void QRTXFerriteMaterials::interfaceReload() {
    const int64_t makerRow = pickerPreseter ? pickerPreseter->selectedRowInComponent(0) : 0;
    const int64_t materialRow = pickerPreseter ? pickerPreseter->selectedRowInComponent(1) : 0;
    const std::string maker =
        makerRow >= 0 && makerRow < static_cast<int64_t>(keys.size()) ? keys[static_cast<std::size_t>(makerRow)] : "";
    static const foundation::Value none;
    const foundation::Value& record = materialRow >= 0 && materialRow < static_cast<int64_t>(items.size())
                                          ? items[static_cast<std::size_t>(materialRow)]
                                          : none;
    const auto field = [&](std::size_t i) { return reference::fieldAt(record, i); };

    if (buttonPresetSelect) {
        buttonPresetSelect->setTitle(maker + kMakerSeparator + field(0), uikit::ControlState::Normal);
    }
    if (labelActual) labelActual->setHidden(foundation::textDoubleValue(field(1)) != 0);
    if (labelMui) labelMui->setText(field(2));
    showValue(labelBsat25.get(), field(3), " mT");
    showValue(labelBsat100.get(), field(4), " mT");
    showValue(labelHc25.get(), field(5), " A/m");
    showValue(labelHc100.get(), field(6), " A/m");
    for (auto [label, position] : {std::pair{labelFmin.get(), 7}, {labelFmax.get(), 8}}) {
        const std::string stored = field(static_cast<std::size_t>(position));
        const double hertz = stored.empty() ? 0 : foundation::textDoubleValue(stored);
        showValue(label, calculator ? frequencyText(*calculator, hertz) : std::string(), "");
    }
    showValue(labelTc.get(), field(9), " °C");
    // Resistivity is a resistance times a length: ohm metres.
    showValue(labelDCresist.get(), field(10), " Ω·m");
    showValue(labelDensity.get(), field(11), " kg/m³");
    showValue(labelPv.get(), field(12), " kW/m³");
    if (textViewDescr) {
        const auto it = usage.find(field(0));
        textViewDescr->setText(it == usage.end() ? std::string() : it->second.stringOr(""));
    }
}

int64_t QRTXFerriteMaterials::numberOfComponentsInPickerView(uikit::PickerView&) { return 2; }

int64_t QRTXFerriteMaterials::numberOfRowsInComponent(uikit::PickerView&, int64_t component) {
    return static_cast<int64_t>(component == 0 ? keys.size() : items.size());
}

std::string QRTXFerriteMaterials::titleForRow(uikit::PickerView&, int64_t row, int64_t component) {
    if (row < 0) return {};
    if (component == 0) return row < static_cast<int64_t>(keys.size()) ? keys[static_cast<std::size_t>(row)] : "";
    return row < static_cast<int64_t>(items.size()) ? reference::fieldAt(items[static_cast<std::size_t>(row)], 0) : "";
}

double QRTXFerriteMaterials::widthForComponent(uikit::PickerView&, int64_t component) {
    return component == 0 ? 160 : 90;
}

std::shared_ptr<uikit::View> QRTXFerriteMaterials::viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                                              const std::shared_ptr<uikit::View>& reusing) {
    return reference::pickerRowLabel(picker, component, reusing, titleForRow(picker, row, component), 16);
}

void QRTXFerriteMaterials::didSelectRow(uikit::PickerView& picker, int64_t, int64_t component) {
    if (component != 0) return;
    itemsReload(picker.selectedRowInComponent(0));
    picker.selectRow(0, 1, false);
    picker.reloadComponent(1);
}

void QRTXFerriteMaterials::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t buttonIndex) {
    if (buttonIndex == QRTXAlertView::kOkButtonIndex) interfaceReload();
}
