#include "decoders/picker_columns.h"

namespace decoders {

void showStartRows(uikit::PickerView* picker, std::initializer_list<int64_t> rows) {
    if (!picker) return;
    picker->reloadAllComponents();
    int64_t column = 0;
    for (int64_t row : rows) picker->selectRow(row, column++, false);
}

void detachPicker(uikit::PickerView* picker) {
    if (!picker) return;
    picker->setDataSource(nullptr);
    picker->setDelegate(nullptr);
}

}  // namespace decoders
