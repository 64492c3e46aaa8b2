#include "decoders/band_decoder_screen.h"

#include <algorithm>
#include <iterator>

#include "decoders/band_colors.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"

namespace decoders {

void BandDecoderScreen::useParts(std::shared_ptr<uikit::PickerView>& picker, std::size_t columnCount, ColumnWidth width,
                                 std::vector<const std::shared_ptr<uikit::ImageView>*> bands) {
    std::vector<const std::vector<graphics::Color>*> lists{&colors1, &colors2, &colors3, &colors4, &colors5};
    lists.resize(std::min(columnCount, lists.size()));
    columns_ = std::make_unique<PickerColumns<graphics::Color>>(
        picker, std::move(lists), width, [this](int64_t row, int64_t column) { didSelectRow(row, column); });
    bands_ = std::move(bands);
}

Calculator& BandDecoderScreen::engine() {
    if (!calculator) calculator = std::make_unique<Calculator>();
    return *calculator;
}

void BandDecoderScreen::showBand(int64_t position, const std::optional<std::string>& name) const {
    if (position < 1 || position > static_cast<int64_t>(bands_.size())) return;
    showBandPicture(bands_[static_cast<std::size_t>(position - 1)]->get(), name);
}

void BandDecoderScreen::showVerdict(uikit::Label* typicalLabel, uikit::Label* nonTypicalLabel, bool typical,
                                    VerdictWords words, const std::string& shown,
                                    const std::function<std::string()>& reverseVerdict) {
    if (!typicalLabel || !nonTypicalLabel) return;
    if (typical) {
        showTypical(*typicalLabel, *nonTypicalLabel, words.typical, shown);
        return;
    }
    nonTypicalLabel->setText(foundation::localizedString(words.nonTypical));
    typicalLabel->setText(reverseVerdict ? reverseVerdict() : "");
}

std::string BandDecoderScreen::reverseVerdictText(const char* word, double ohms) {
    return foundation::format("%@ %@Ω", foundation::localizedString(word),
                              resistanceText(engine(), static_cast<float>(ohms)));
}

std::optional<int32_t> storeDigit(_QRTXCode3& code, int64_t row, int64_t column, int32_t first, int64_t digitColumns) {
    int32_t* lines[] = {&code.line1, &code.line2, &code.line3};
    if (column < 0 || column >= digitColumns || column >= static_cast<int64_t>(std::size(lines))) return std::nullopt;
    int32_t& line = *lines[column];
    line = static_cast<int32_t>(row + (column == 0 ? first : kBlack));
    return line;
}

}  // namespace decoders
