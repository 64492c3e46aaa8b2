#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "decoders/band_colors.h"
#include "platform/graphics/color.h"
#include "platform/uikit/picker_view.h"

// The picker plumbing of the decoder screens with a wheel picker: the four colour-band screens and
// the capacitor code screen. A screen keeps its column lists under their own names and one
// PickerColumns over them; that is its picker's data source and delegate, and hands the user's
// picks back to the screen.
namespace decoders {

// The width of every column of a picker, on a phone and on a pad.
struct ColumnWidth {
    double phone;
    double pad;
};

// What a scene needs of a screen's columns: to become the data source and delegate of the
// picker it builds.
class PickerSource : public uikit::PickerViewDataSource, public uikit::PickerViewDelegate {
public:
    // The user picked an entry: row `row` of column `column`.
    using Selection = std::function<void(int64_t row, int64_t column)>;

    PickerSource(const PickerSource&) = delete;
    PickerSource& operator=(const PickerSource&) = delete;

    // Fills the screen's picker outlet with `picker` and becomes its data source and delegate.
    void attach(const std::shared_ptr<uikit::PickerView>& picker);
    // Fills the picker and turns column c to rows[c], without animation and without a pick: a
    // screen's start at load. No picker: nothing.
    void showStartRows(std::initializer_list<int64_t> rows);

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

protected:
    PickerSource(std::shared_ptr<uikit::PickerView>& outlet, ColumnWidth width, Selection selection);
    // Lets go of the picker, which may outlive the screen in a view hierarchy held elsewhere.
    ~PickerSource() override;

    virtual int64_t count() const = 0;
    virtual int64_t rows(int64_t column) const = 0;

private:
    // Only the picker the screen holds is served: once the screen lets go of it (viewDidUnload),
    // the picker shows nothing and its picks store nothing.
    bool serves(const uikit::PickerView& picker) const { return outlet_.get() == &picker; }

    std::shared_ptr<uikit::PickerView>& outlet_;
    std::weak_ptr<uikit::PickerView> attached_;
    ColumnWidth width_;
    Selection selection_;
};

// A picker's columns as a screen's own lists, left to right (colors1, colors2, … or d0, d1, …):
// row r of column c is entry r of list c. It only points at the lists, owning nothing, so a
// screen declares it after them and after its picker outlet:
// `PickerColumns<graphics::Color> columns{pickerColor4, {&colors1, &colors2}, {72, 96}, onPick};`
// Colour entries are drawn as swatches, text entries as titles.
template <class Entry>
class PickerColumns final : public PickerSource {
public:
    PickerColumns(std::shared_ptr<uikit::PickerView>& outlet, std::vector<const std::vector<Entry>*> lists,
                  ColumnWidth width = {}, Selection selection = {})
        : PickerSource(outlet, width, std::move(selection)), lists_(std::move(lists)) {}
    ~PickerColumns() override = default;

    int64_t count() const override { return static_cast<int64_t>(lists_.size()); }

    // The list of a column; null for a column the screen does not have.
    const std::vector<Entry>* list(int64_t column) const {
        if (column < 0 || column >= count()) return nullptr;
        return lists_[static_cast<std::size_t>(column)];
    }

    // 0 for a column the screen does not have.
    int64_t rows(int64_t column) const override {
        const std::vector<Entry>* entries = list(column);
        return entries ? static_cast<int64_t>(entries->size()) : 0;
    }

    // Null for a row or a column outside the lists.
    const Entry* entry(int64_t column, int64_t row) const {
        if (row < 0 || row >= rows(column)) return nullptr;
        return &(*list(column))[static_cast<std::size_t>(row)];
    }

    std::string titleForRow(uikit::PickerView& picker, int64_t row, int64_t component) override {
        if constexpr (std::is_same_v<Entry, std::string>) {
            const std::string* title = entry(component, row);
            return title ? *title : std::string();
        } else {
            return PickerSource::titleForRow(picker, row, component);
        }
    }

    std::shared_ptr<uikit::View> viewForRow(uikit::PickerView& picker, int64_t row, int64_t component,
                                            const std::shared_ptr<uikit::View>& reusing) override {
        if constexpr (std::is_same_v<Entry, graphics::Color>) {
            return swatchCell(entry(component, row), widthForComponent(picker, component),
                              rowHeightForComponent(picker, component), reusing);
        } else {
            return PickerSource::viewForRow(picker, row, component, reusing);
        }
    }

private:
    std::vector<const std::vector<Entry>*> lists_;
};

}  // namespace decoders
