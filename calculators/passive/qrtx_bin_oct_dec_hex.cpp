#include "calculators/passive/qrtx_bin_oct_dec_hex.h"

#include "platform/foundation/format.h"
#include "ui/actions.h"

namespace {

std::string textOf(const std::shared_ptr<uikit::TextField>& field) { return field ? field->text() : std::string(); }

uint32_t low32(uint64_t number) { return static_cast<uint32_t>(number & 0xFFFFFFFFu); }

}  // namespace

QRTXBinOctDecHex::QRTXBinOctDecHex() {
    registerAction("keyboardClose:", [this](uikit::Responder* s) { keyboardClose(s); });
}

void QRTXBinOctDecHex::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
    interfaceCalc(0);
}

void QRTXBinOctDecHex::keyboardClose(uikit::Responder* sender) {
    ui::resignAll({textEditBin, textEditOct, textEditDec, textEditHex});
    interfaceCalc(ui::senderTag(sender));
}

void QRTXBinOctDecHex::interfaceCalc(int64_t tag) {
    if (!calculator) return;
    switch (tag) {
        case 0: readBin(); break;
        case 1: readOct(); break;
        case 2: readDec(); break;
        case 3: readHex(); break;
        default: break;
    }
    setBin();
    setOct();
    setDec();
    setHex();
}

void QRTXBinOctDecHex::readBin() { num = calculator->textToBin(textOf(textEditBin)); }
void QRTXBinOctDecHex::readOct() { num = calculator->textToOct(textOf(textEditOct)); }
void QRTXBinOctDecHex::readDec() { num = calculator->textToDec(textOf(textEditDec)); }
void QRTXBinOctDecHex::readHex() { num = calculator->textToHex(textOf(textEditHex)); }

std::string QRTXBinOctDecHex::groupedBinary(uint64_t number) {
    const uint32_t bits = low32(number);
    // Four groups of eight digits, a blank between each two.
    std::string digits;
    for (int bit = 31; bit >= 0; --bit) {
        if (bit != 31 && (bit + 1) % 8 == 0) digits.push_back(' ');
        digits.push_back(((bits >> bit) & 1u) ? '1' : '0');
    }
    return digits;
}

void QRTXBinOctDecHex::setBin() {
    const std::string grouped = groupedBinary(num);
    if (labelHB) labelHB->setText(grouped.substr(0, 17));
    if (labelLB) labelLB->setText(grouped.substr(18, 17));
    if (textEditBin) {
        // From the first 1 on: leading zeros and the blanks among them are dropped.
        const std::size_t first = grouped.find('1');
        textEditBin->setText(first == std::string::npos ? "0" : grouped.substr(first));
    }
}

void QRTXBinOctDecHex::setOct() {
    if (textEditOct) textEditOct->setText(foundation::format("%o", low32(num)));
}

void QRTXBinOctDecHex::setDec() {
    if (textEditDec) textEditDec->setText(foundation::format("%u", low32(num)));
}

void QRTXBinOctDecHex::setHex() {
    if (textEditHex) textEditHex->setText(foundation::format("%X", low32(num)));
}
