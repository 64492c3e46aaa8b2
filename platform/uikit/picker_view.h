#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int64_t numberOfComponentsInPickerView(PickerView& picker) = 0;
    virtual int64_t numberOfRowsInComponent(PickerView& picker, int64_t component) = 0;
};

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual double widthForComponent(PickerView& picker, int64_t component);
    virtual double rowHeightForComponent(PickerView& picker, int64_t component);  // default 44
    virtual std::string titleForRow(PickerView& picker, int64_t row, int64_t component);
    // A custom row view; `reusing` is a view handed out before for this component, or null.
    // Return null to fall back to the title.
    virtual std::shared_ptr<View> viewForRow(PickerView& picker, int64_t row, int64_t component,
                                             const std::shared_ptr<View>& reusing);
    virtual void didSelectRow(PickerView& picker, int64_t row, int64_t component);
};

// Spinning columns of rows with a selection band. With a mouse: the wheel scrolls a column, a
// click selects a row; with the keyboard: up and down move, left and right change the column.
class PickerView : public View {
public:
    PickerView();
    explicit PickerView(const Rect& frame);
    ~PickerView() override;

    // Non-owning, as on the platform: the owner (the screen) outlives the picker's use.
    void setDataSource(PickerViewDataSource* dataSource);
    void setDelegate(PickerViewDelegate* delegate);
    void setShowsSelectionIndicator(bool shows);

    int64_t numberOfComponents() const;
    int64_t numberOfRowsInComponent(int64_t component) const;
    // The width and row height of a column, as the delegate gives them; zero for no column.
    Size rowSizeForComponent(int64_t component) const;
    // From code: never calls didSelectRow.
    void selectRow(int64_t row, int64_t component, bool animated);
    int64_t selectedRowInComponent(int64_t component) const;  // -1 when the column is empty
    void reloadAllComponents();
    void reloadComponent(int64_t component);
    // The view currently shown for a row, if any (tests look at custom row views).
    std::shared_ptr<View> viewForRow(int64_t row, int64_t component) const;
    // The user's choice: selects and calls didSelectRow.
    void userSelectRow(int64_t row, int64_t component);

    void layoutSubviews() override;
    void layoutIfNeeded() override;

private:
    struct State;
    std::unique_ptr<State> state_;
    friend struct State;
};

}  // namespace uikit
