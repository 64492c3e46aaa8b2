#include "decoders/qrtx_resistor_color_code4.h"

#include "decoders/band_colors.h"
#include "ui/outlets.h"
#include "decoders/picker_columns.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "ui/pad.h"

namespace {

constexpr double kPhoneColumnWidth = 72;
constexpr double kPadColumnWidth = 96;

}  // namespace

QRTXResistorColorCode4::QRTXResistorColorCode4() {
    outlet("imageResistorColors4_1line", imageResistorColors4_1line);
    outlet("imageResistorColors4_2line", imageResistorColors4_2line);
    outlet("imageResistorColors4_3line", imageResistorColors4_3line);
    outlet("imageResistorColors4_4line", imageResistorColors4_4line);
    outlet("labelResistorColors4_value", labelResistorColors4_value);
    outlet("labelResistorColors4NonTypical", labelResistorColors4NonTypical);
    outlet("labelResistorColors4TypicalValue", labelResistorColors4TypicalValue);
    outlet("pickerColor4", pickerColor4);
}

QRTXResistorColorCode4::~QRTXResistorColorCode4() { decoders::detachPicker(pickerColor4.get()); }

void QRTXResistorColorCode4::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    r_accuracy4 = 5;
    if (labelResistorColors4NonTypical) labelResistorColors4NonTypical->setText("");
    if (labelResistorColors4TypicalValue) labelResistorColors4TypicalValue->setText("");
    colors1 = decoders::swatchColumn(decoders::digitCodes(decoders::kBlack));
    colors2 = colors1;
    colors3 = decoders::swatchColumn(decoders::multiplierCodes());
    colors4 = decoders::swatchColumn({decoders::kGold, decoders::kSilver});
    decoders::showStartRows(pickerColor4.get(), {0, 0, 0, 0});
}

void QRTXResistorColorCode4::viewDidUnload() {
    decoders::detachPicker(pickerColor4.get());
    ui::clearOutlets(imageResistorColors4_1line, imageResistorColors4_2line, imageResistorColors4_3line,
                     imageResistorColors4_4line, labelResistorColors4_value, labelResistorColors4NonTypical,
                     labelResistorColors4TypicalValue, pickerColor4);
    ViewController::viewDidUnload();
}

bool QRTXResistorColorCode4::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    return orientation == uikit::InterfaceOrientation::Portrait;
}

int64_t QRTXResistorColorCode4::numberOfComponentsInPickerView(uikit::PickerView&) { return columns.count(); }

int64_t QRTXResistorColorCode4::numberOfRowsInComponent(uikit::PickerView&, int64_t component) {
    return columns.rows(component);
}

double QRTXResistorColorCode4::widthForComponent(uikit::PickerView&, int64_t) {
    return ui::isPad() ? kPadColumnWidth : kPhoneColumnWidth;
}

std::shared_ptr<uikit::View> QRTXResistorColorCode4::viewForRow(uikit::PickerView& picker, int64_t row,
                                                                int64_t component,
                                                                const std::shared_ptr<uikit::View>& reusing) {
    return decoders::swatchCell(columns.entry(component, row), widthForComponent(picker, component),
                                rowHeightForComponent(picker, component), reusing);
}

void QRTXResistorColorCode4::didSelectRow(uikit::PickerView&, int64_t row, int64_t component) {
    if (!columns.entry(component, row)) return;
    switch (component) {
        case 0:
            rcode4.line1 = static_cast<int32_t>(row);
            resistorColors4lines_loadimage(rcode4.line1, 1);
            break;
        case 1:
            rcode4.line2 = static_cast<int32_t>(row);
            resistorColors4lines_loadimage(rcode4.line2, 2);
            break;
        case 2:
            rcode4.line3 = decoders::multiplierOfRow(row);
            resistorColors4lines_loadimage(rcode4.line3, 3);
            break;
        case 3:
            // Gold 5 %, silver 10 %.
            r_accuracy4 = static_cast<float>(5 + 5 * row);
            resistorColors4lines_loadimage(static_cast<int32_t>(-1 - row), 4);
            break;
        default: break;
    }
    resistorColors4_interface(rcode4);
}

void QRTXResistorColorCode4::resistorColors4lines_loadimage(int32_t code, int32_t position) {
    uikit::ImageView* view = decoders::bandView({imageResistorColors4_1line.get(), imageResistorColors4_2line.get(),
                                                 imageResistorColors4_3line.get(), imageResistorColors4_4line.get()},
                                                position);
    decoders::showBandPicture(view, decoders::middleBandPicture(code));
}

void QRTXResistorColorCode4::resistorColors4_interface(_QRTXCode3 code) {
    if (!calculator) calculator = std::make_unique<Calculator>();
    const auto value = static_cast<float>(calculator->colors3lines_calc(code));
    std::string shown = foundation::format("%@Ω", decoders::resistanceText(*calculator, value));
    bool typical = false;
    if (r_accuracy4 == 5) {
        typical = calculator->accuracy_check(code, E24);
        shown += " ±5% (E24)";
    } else if (r_accuracy4 == 10) {
        typical = calculator->accuracy_check(code, E12);
        shown += " ±10% (E12)";
    }
    if (labelResistorColors4TypicalValue && labelResistorColors4NonTypical) {
        if (typical) {
            decoders::showTypical(*labelResistorColors4TypicalValue, *labelResistorColors4NonTypical, "Typical ",
                                  shown);
        } else {
            labelResistorColors4NonTypical->setText(foundation::localizedString("Non typical "));
            labelResistorColors4TypicalValue->setText("");
        }
    }
    if (labelResistorColors4_value) labelResistorColors4_value->setText(shown);
}
