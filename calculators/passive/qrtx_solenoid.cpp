#include "calculators/passive/qrtx_solenoid.h"

#include <cmath>
#include <optional>

#include "circuits/solenoid.h"
#include "platform/foundation/format.h"
#include "platform/uikit/image.h"
#include "ui/actions.h"
#include "ui/pad.h"
#include "ui/parameter_alert.h"
#include "ui/scaled_field.h"

namespace {

// A field of this screen: one fixed unit, a lower limit with a fixed replacement and a message,
// and the value written back scaled (m to mm) and rounded, or plain.
ui::ScaledFieldDescription field(int64_t exponent, double limit, double replacement, const char* message,
                                 double shownScale, std::optional<int64_t> decimals) {
    ui::ScaledFieldDescription description = ui::fixedUnitField(exponent);
    description.decimals = decimals;
    description.minimum = limit;
    description.minimumReplacement = replacement;
    description.minimumMessage = message;
    description.shownScale = shownScale;
    return description;
}

const ui::ScaledFieldDescription kTurns = field(0, 0.1, 1, "Turns can't be zero!", 1, std::nullopt);
const ui::ScaledFieldDescription kLength = field(-3, 1e-5, 0.001, "Length can't be zero!", 1000, 3);
const ui::ScaledFieldDescription kDiameter = field(-3, 1e-5, 0.001, "Diameter can't be zero!", 1000, 3);
const ui::ScaledFieldDescription kPermeability = field(0, 0.1, 1, "Permeability can't be zero!", 1, std::nullopt);

const std::map<int32_t, const char*> kHenryUnits{{-12, " pH"}, {-9, " nH"}, {-6, " µH"}, {-3, " mH"},
                                                 {0, " H"},    {3, " kH"},  {6, " MH"}};

}  // namespace

QRTXSolenoid::QRTXSolenoid() {
    registerAction("coreSelect:", [this](uikit::Responder* s) { coreSelect(s); });
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXSolenoid::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceRefresh();
}

void QRTXSolenoid::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) {}

bool QRTXSolenoid::coreOn() const { return switchCore && switchCore->isOn(); }

void QRTXSolenoid::coreSelect(uikit::Responder*) {
    const bool core = coreOn();
    if (imageMain)
        imageMain->setImage(uikit::Image::imageNamed(ui::padPrefixed(core ? "solenoid_1.png" : "solenoid_0.png")));
    if (labelMu) labelMu->setHidden(!core);
    if (textFieldMu) textFieldMu->setHidden(!core);
    interfaceRefresh();
}

void QRTXSolenoid::keyboardClose(uikit::Responder*) {
    ui::resignAll({textFieldMu, textFieldl, textFieldN, textFieldD});
    interfaceRefresh();
}

void QRTXSolenoid::interfaceRefresh() {
    if (!calculator) return;
    const Calculator& calc = *calculator;
    ui::ParameterAlert alerts(sharedAs<uikit::AlertViewDelegate>());
    // Reads a field with its limit and alert, and writes the value used back into it.
    const auto readAndShow = [&](const ui::ScaledFieldDescription& description,
                                 const std::shared_ptr<uikit::TextField>& text) {
        const double value = ui::readFixedUnit(calc, description, text, &alerts);
        if (text) text->setText(ui::fixedUnitText(calc, description, value));
        return value;
    };

    N = readAndShow(kTurns, textFieldN);
    l = readAndShow(kLength, textFieldl);
    D = readAndShow(kDiameter, textFieldD);
    const bool core = coreOn();
    if (core) myu = readAndShow(kPermeability, textFieldMu);

    L = circuits::solenoid::inductance(N, D, l, core ? myu : 1);

    if (labelLres) {
        const _QRTXNormalize split = calc.normalizeValue(L, true);
        const auto unit = kHenryUnits.find(split.exponent);
        // A mantissa beyond single precision (an absurdly large coil) has no place on the display.
        if (!std::isfinite(split.mantissa) || !std::isfinite(L)) {
            labelLres->setText({});
        } else {
            labelLres->setText(foundation::format("L=%g", split.mantissa) +
                               (unit != kHenryUnits.end() ? unit->second : ""));
        }
    }
}
