#include "decoders/qrtx_chip_resistors.h"

#include <vector>

#include "decoders/band_colors.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"

namespace {

constexpr int64_t kR = 10;
constexpr int64_t kFirstLetter = 11;  // A
constexpr int64_t kLastLetter = 19;   // Y

bool isDigit(int64_t v) { return v >= 0 && v <= 9; }
bool isLetter(int64_t v) { return v >= kFirstLetter && v <= kLastLetter; }

// Multiplier exponents of the letters A to F, X, S, Y: as the last character of an EIA-96 code
// and as the first character of a code of the 2 %, 5 % and 10 % series.
constexpr int32_t kLetterLast[] = {0, 1, 2, 3, 4, 5, -1, -1, -2};
constexpr int32_t kLetterFirst[] = {1, 2, 3, 4, 5, 6, -1, -1, -2};

// The characters of a UTF-8 text, each as its own string; a code is counted in characters.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

std::string capitals(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace

QRTXChipResistors::QRTXChipResistors() {
    registerAction("codeEnterInterface:", [this](uikit::Responder* s) { codeEnterInterface(s); });
}

void QRTXChipResistors::viewDidLoad() {
    ViewController::viewDidLoad();
    calculator = std::make_unique<Calculator>();
}

std::optional<double> QRTXChipResistors::decode(const std::string& code) {
    const std::vector<std::string> chars = characters(code);
    std::vector<int64_t> v;
    for (const std::string& c : chars) v.push_back(calculator->char_to_int(c));

    if (v.size() == 4) {
        chip_accuracy = 1;
        for (int64_t x : v) {
            if (!isDigit(x)) return std::nullopt;
        }
        const _QRTXCode3 digits{static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2])};
        return calculator->colors5lines_calc(digits, v[3]);
    }
    if (v.size() != 3) return std::nullopt;

    chip_accuracy = 0;
    const int64_t a = v[0];
    const int64_t b = v[1];
    const int64_t c = v[2];
    if (a < 0 || b < 0 || c < 0) return std::nullopt;
    if ((a == kR || isLetter(a)) && (b > 9 || c > 9)) return std::nullopt;
    if (b > 9 && c > 9) return std::nullopt;
    if (isLetter(b)) return std::nullopt;

    const auto i32 = [](int64_t x) { return static_cast<int32_t>(x); };
    if (isDigit(a) && isDigit(b) && isDigit(c)) {
        return calculator->colors3lines_calc({i32(a), i32(b), i32(c)});
    }
    if (a == kR) return calculator->colors3lines_calc({i32(b), i32(c), -2});
    if (b == kR) return calculator->colors3lines_calc({i32(a), i32(c), -1});
    // An R in the last place is the decimal point after two digits.
    if (c == kR) return calculator->colors3lines_calc({i32(a), i32(b), 0});
    if (isLetter(a)) {
        const _QRTXCode3 entry = calculator->chip_table_to(10 * b + c);
        if (entry.line1 < 0) return std::nullopt;
        chip_accuracy = static_cast<float>(entry.line3);
        return calculator->colors3lines_calc({entry.line1, entry.line2, kLetterFirst[a - kFirstLetter]});
    }
    if (isLetter(c)) {
        const _QRTXCode3 entry = calculator->chip_table_to1(10 * a + b);
        if (entry.line1 < 0) return std::nullopt;
        chip_accuracy = 1;
        return calculator->colors5lines_calc(entry, kLetterLast[c - kFirstLetter]);
    }
    return std::nullopt;
}

void QRTXChipResistors::codeEnterInterface(uikit::Responder*) {
    if (!calculator) calculator = std::make_unique<Calculator>();
    if (textFieldCode) textFieldCode->resignFirstResponder();
    const std::string code = textFieldCode ? textFieldCode->text() : std::string();
    const std::optional<double> value = decode(code);
    if (!value) {
        if (labelChipResistorBig) labelChipResistorBig->setText("");
        if (labelChipResistorResult) labelChipResistorResult->setText(foundation::localizedString("WRONG CODE!"));
        return;
    }
    std::string text = decoders::resistanceText(*calculator, *value) + "Ω";
    if (chip_accuracy != 0) {
        const bool fourCharacters = characters(code).size() == 4;
        text += foundation::format(fourCharacters ? " ±%g%%" : " ±%g%% EIA-96", static_cast<double>(chip_accuracy));
    }
    if (labelChipResistorResult) labelChipResistorResult->setText(text);
    if (labelChipResistorBig) labelChipResistorBig->setText(capitals(code));
}
