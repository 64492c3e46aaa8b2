#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decoders/picker_columns.h"
#include "engine/calculator.h"
#include "platform/graphics/color.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"

namespace decoders {

// The string-table keys of a screen's verdict words.
struct VerdictWords {
    const char* typical;
    const char* nonTypical;
};

// What the colour-band screens share beyond their names: the engine, the picker's colour columns
// over the screen's own lists, the band pictures and the verdict labels.
class BandDecoderScreen : public uikit::ViewController {
public:
    // The picker's data source and delegate: the colour columns.
    PickerColumns<graphics::Color>& pickerColumns() { return *columns_; }

protected:
    // The screen's picker outlet, its number of columns (colors1 on), the width of every column
    // and its band image outlets, band 1 first. Called once from the screen's constructor, when
    // these outlets exist; they are only pointed at.
    void useParts(std::shared_ptr<uikit::PickerView>& picker, std::size_t columnCount, ColumnWidth width,
                  std::vector<const std::shared_ptr<uikit::ImageView>*> bands);

    // The user's pick of row `row` in column `component`, one of the columns' entries.
    virtual void didSelectRow(int64_t row, int64_t component) = 0;

    // The engine; made here when a compute comes before the view has loaded.
    Calculator& engine();

    // Shows picture `name` in band `position` (1 for the first); a position outside the bands
    // changes nothing.
    void showBand(int64_t position, const std::optional<std::string>& name) const;

    // The verdict labels of a value whose value label reads `shown`. Typical: the non-typical label
    // empty, the typical label the typical word, a blank and `shown`. Not typical: the non-typical
    // word, and in the typical label what `reverseVerdict` says of the reading from the other end
    // (nothing on the screens without one). Nothing without both labels.
    void showVerdict(uikit::Label* typicalLabel, uikit::Label* nonTypicalLabel, bool typical, VerdictWords words,
                     const std::string& shown, const std::function<std::string()>& reverseVerdict = {});

    // The typical label of a reversed reading worth `ohms`: the looked-up `word`, a blank and its
    // resistance text with "Ω".
    std::string reverseVerdictText(const char* word, double ohms);

    std::unique_ptr<Calculator> calculator;
    // The column lists, left to right, one pattern colour per row; a screen fills the first lists,
    // one per column, when its view loads.
    std::vector<graphics::Color> colors1, colors2, colors3, colors4, colors5;

private:
    std::unique_ptr<PickerColumns<graphics::Color>> columns_;
    std::vector<const std::shared_ptr<uikit::ImageView>*> bands_;
};

// A pick in one of the first `digitColumns` columns, the digit bands (the first column's rows start
// at digit `first`, the others' at black): stores the digit in the line of `code` of that band and
// gives it; nothing for a later column.
std::optional<int32_t> storeDigit(_QRTXCode3& code, int64_t row, int64_t column, int32_t first, int64_t digitColumns);

}  // namespace decoders
