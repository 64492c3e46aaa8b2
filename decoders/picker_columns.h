#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/uikit/picker_view.h"

// The picker plumbing of the decoder screens with a wheel picker: the four colour-band screens and
// the capacitor code screen. Each screen stays the data source and delegate of its own picker and
// keeps its column lists under their own names; these pieces give the answers it passes on.
namespace decoders {

// A picker's columns as a screen's own lists, left to right (colors1, colors2, … or d0, d1, …):
// row r of column c is entry r of list c. It only points at the lists, owning nothing, so a
// screen declares it right after them: `PickerColumns<graphics::Color> columns{{&colors1, &colors2}};`
template <class Entry>
struct PickerColumns {
    std::vector<const std::vector<Entry>*> lists;

    int64_t count() const { return static_cast<int64_t>(lists.size()); }

    // The list of a column; null for a column the screen does not have.
    const std::vector<Entry>* list(int64_t column) const {
        if (column < 0 || column >= count()) return nullptr;
        return lists[static_cast<std::size_t>(column)];
    }

    // 0 for a column the screen does not have.
    int64_t rows(int64_t column) const {
        const std::vector<Entry>* entries = list(column);
        return entries ? static_cast<int64_t>(entries->size()) : 0;
    }

    // Null for a row or a column outside the lists.
    const Entry* entry(int64_t column, int64_t row) const {
        if (row < 0 || row >= rows(column)) return nullptr;
        return &(*list(column))[static_cast<std::size_t>(row)];
    }
};

// Fills the picker from its data source and turns column c to rows[c], without animation and
// without calling the delegate's didSelectRow: a screen's start at load. No picker: nothing.
void showStartRows(uikit::PickerView* picker, std::initializer_list<int64_t> rows);

// Detaches a picker from a screen that is letting it go (in its destructor and viewDidUnload);
// the picker may outlive the screen in a view hierarchy that someone else still holds.
void detachPicker(uikit::PickerView* picker);

}  // namespace decoders
