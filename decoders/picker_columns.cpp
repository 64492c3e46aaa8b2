#include "decoders/picker_columns.h"

#include "ui/pad.h"

namespace decoders {

PickerSource::PickerSource(std::shared_ptr<uikit::PickerView>& outlet, ColumnWidth width, Selection selection)
    : outlet_(outlet), width_(width), selection_(std::move(selection)) {}

PickerSource::~PickerSource() {
    if (const auto picker = attached_.lock()) {
        picker->setDataSource(nullptr);
        picker->setDelegate(nullptr);
    }
}

void PickerSource::attach(const std::shared_ptr<uikit::PickerView>& picker) {
    if (const auto previous = attached_.lock(); previous && previous != picker) {
        previous->setDataSource(nullptr);
        previous->setDelegate(nullptr);
    }
    outlet_ = picker;
    attached_ = picker;
    if (!picker) return;
    picker->setDataSource(this);
    picker->setDelegate(this);
}

void PickerSource::showStartRows(std::initializer_list<int64_t> rows) {
    if (!outlet_) return;
    outlet_->reloadAllComponents();
    int64_t column = 0;
    for (int64_t row : rows) outlet_->selectRow(row, column++, false);
}

int64_t PickerSource::numberOfComponentsInPickerView(uikit::PickerView& picker) { return serves(picker) ? count() : 0; }

int64_t PickerSource::numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) {
    return serves(picker) ? rows(component) : 0;
}

double PickerSource::widthForComponent(uikit::PickerView&, int64_t) { return ui::isPad() ? width_.pad : width_.phone; }

void PickerSource::didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) {
    if (!serves(picker) || row < 0 || row >= rows(component) || !selection_) return;
    selection_(row, component);
}

}  // namespace decoders
