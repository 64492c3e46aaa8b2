#include "platform/uikit/picker_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/label.h"

namespace {

using uikit::PickerView;

class Columns : public uikit::PickerViewDataSource, public uikit::PickerViewDelegate {
public:
    std::vector<int64_t> rows{10, 3};
    bool customViews = false;
    std::vector<std::pair<int64_t, int64_t>> selections;  // (row, component)
    std::set<uikit::View*> handedOut;
    std::vector<bool> reusingWasOurs;
    // Row views made with this frame; none: made without one.
    std::optional<uikit::Rect> rowViewFrame;

    int64_t numberOfComponentsInPickerView(PickerView&) override { return static_cast<int64_t>(rows.size()); }
    int64_t numberOfRowsInComponent(PickerView&, int64_t c) override { return rows[static_cast<std::size_t>(c)]; }
    double widthForComponent(PickerView&, int64_t c) override { return c == 0 ? 120 : 60; }
    std::string titleForRow(PickerView&, int64_t row, int64_t c) override {
        return std::to_string(c) + ":" + std::to_string(row);
    }
    std::shared_ptr<uikit::View> viewForRow(PickerView& picker, int64_t row, int64_t c,
                                            const std::shared_ptr<uikit::View>& reusing) override {
        if (!customViews) {
            return nullptr;
        }
        if (reusing) {
            reusingWasOurs.push_back(handedOut.count(reusing.get()) == 1 && picker.viewForRow(row, c) == nullptr &&
                                     reusing->superview() == nullptr);
        }
        auto label = std::dynamic_pointer_cast<uikit::Label>(reusing);
        if (!label) {
            label = rowViewFrame ? std::make_shared<uikit::Label>(*rowViewFrame) : std::make_shared<uikit::Label>();
            handedOut.insert(label.get());
        }
        label->setText(titleForRow(picker, row, c));
        return label;
    }
    void didSelectRow(PickerView&, int64_t row, int64_t c) override { selections.emplace_back(row, c); }
};

class PickerFixture : public testing::Test {
protected:
    void SetUp() override {
        picker = std::make_shared<PickerView>(uikit::Rect{0, 0, 320, 216});
        picker->setDataSource(&columns);
        picker->setDelegate(&columns);
    }
    void TearDown() override {
        picker->setDataSource(nullptr);
        picker->setDelegate(nullptr);
    }
    Columns columns;
    std::shared_ptr<PickerView> picker;
};

TEST_F(PickerFixture, CodeSelectionIsQuietUserSelectionIsNot) {
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    picker->selectRow(4, 0, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 4);
    EXPECT_TRUE(columns.selections.empty());
    picker->userSelectRow(2, 1);
    EXPECT_EQ(picker->selectedRowInComponent(1), 2);
    EXPECT_EQ(columns.selections, (std::vector<std::pair<int64_t, int64_t>>{{2, 1}}));
    picker->userSelectRow(3, 1);  // no such row
    picker->userSelectRow(0, 5);  // no such column
    EXPECT_EQ(columns.selections.size(), 1u);
    picker->selectRow(99, 0, false);  // clamped to the last row
    EXPECT_EQ(picker->selectedRowInComponent(0), 9);
}

TEST_F(PickerFixture, ReloadClampsSelectionWhenAColumnShrinks) {
    picker->selectRow(8, 0, false);
    columns.rows[0] = 5;
    picker->reloadComponent(0);
    EXPECT_EQ(picker->numberOfRowsInComponent(0), 5);
    EXPECT_EQ(picker->selectedRowInComponent(0), 4);
    columns.rows[0] = 0;
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRowInComponent(0), -1);
    columns.rows = {2};
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfComponents(), 1);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    EXPECT_EQ(picker->selectedRowInComponent(1), -1);
}

TEST_F(PickerFixture, CustomRowViewsAreReusedOnlyWhenOutOfSight) {
    columns.customViews = true;
    picker->reloadAllComponents();
    auto shown = picker->viewForRow(0, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<uikit::Label>(shown)->text(), "0:0");
    for (int64_t r = 1; r < 10; ++r) {
        picker->selectRow(r, 0, false);
    }
    EXPECT_FALSE(columns.reusingWasOurs.empty());
    for (bool ok : columns.reusingWasOurs) {
        EXPECT_TRUE(ok);
    }
    // A few views serve all ten rows.
    EXPECT_LT(columns.handedOut.size(), 10u + 3u);
    auto nine = std::dynamic_pointer_cast<uikit::Label>(picker->viewForRow(9, 0));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->text(), "0:9");
    EXPECT_EQ(picker->viewForRow(0, 0), nullptr);  // far out of sight now
}

TEST_F(PickerFixture, OnlyWholeRowsAreShown) {
    columns.customViews = true;
    picker->reloadAllComponents();
    picker->selectRow(5, 0, false);
    // The band runs from 86 to 130: one whole row fits above it and one below, the next ones
    // would be cut by the edges.
    for (int64_t row : {4, 5, 6}) {
        auto view = picker->viewForRow(row, 0);
        ASSERT_NE(view, nullptr) << row;
        EXPECT_GE(view->frame().y, 0) << row;
        EXPECT_LE(view->frame().y + view->frame().height, 216) << row;
    }
    EXPECT_EQ(picker->viewForRow(3, 0), nullptr);
    EXPECT_EQ(picker->viewForRow(7, 0), nullptr);
}

// Columns 0 (120 wide) and 1 (60 wide), rows 44 high; the selection band of the 216-high picker
// runs from y 86 to 130.
TEST_F(PickerFixture, RowSizeIsTheColumnWidthAndRowHeight) {
    EXPECT_EQ(picker->rowSizeForComponent(0), (uikit::Size{120, 44}));
    EXPECT_EQ(picker->rowSizeForComponent(1), (uikit::Size{60, 44}));
    EXPECT_EQ(picker->rowSizeForComponent(2), (uikit::Size{}));
    EXPECT_EQ(picker->rowSizeForComponent(-1), (uikit::Size{}));
}

TEST_F(PickerFixture, CustomRowViewKeepsItsSizeCentredInItsRow) {
    columns.customViews = true;
    columns.rowViewFrame = uikit::Rect{3, 5, 40, 20};  // the origin is the picker's to choose
    picker->reloadAllComponents();
    const auto selected = picker->viewForRow(0, 0);
    const auto below = picker->viewForRow(1, 0);
    const auto narrow = picker->viewForRow(0, 1);
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(selected->frame(), (uikit::Rect{40, 98, 40, 20}));
    EXPECT_EQ(below->frame(), (uikit::Rect{40, 142, 40, 20}));
    EXPECT_EQ(narrow->frame(), (uikit::Rect{10, 98, 40, 20}));
    // Turning the column moves the rows and leaves their size alone.
    picker->selectRow(1, 0, false);
    EXPECT_EQ(below->frame(), (uikit::Rect{40, 98, 40, 20}));
    EXPECT_EQ(selected->frame(), (uikit::Rect{40, 54, 40, 20}));
}

TEST_F(PickerFixture, CustomRowViewLargerThanItsRowOverhangsEvenly) {
    columns.customViews = true;
    columns.rowViewFrame = uikit::Rect{0, 0, 140, 50};
    picker->reloadAllComponents();
    const auto selected = picker->viewForRow(0, 0);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->frame(), (uikit::Rect{-10, 83, 140, 50}));
}

TEST_F(PickerFixture, CustomRowViewWithoutASizeFillsItsRow) {
    columns.customViews = true;
    picker->reloadAllComponents();
    const auto selected = picker->viewForRow(0, 0);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->frame(), (uikit::Rect{0, 86, 120, 44}));
    picker->selectRow(2, 0, false);
    const auto later = picker->viewForRow(2, 0);
    const auto narrow = picker->viewForRow(0, 1);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(later->frame(), (uikit::Rect{0, 86, 120, 44}));
    EXPECT_EQ(narrow->frame(), (uikit::Rect{0, 86, 60, 44}));
}

TEST_F(PickerFixture, WheelClickAndKeysAreUserChoices) {
    picker->layoutIfNeeded();
    // Column 0 spans x 68..188 (120 + 4 + 60 centred in 320); the band is in the middle.
    uikit::testing::wheel(*picker, {100, 108}, -2);  // two notches towards the user: two rows down
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    uikit::testing::click(*picker, {100, 108 + 44});  // the row below the band
    EXPECT_EQ(picker->selectedRowInComponent(0), 3);
    uikit::testing::keyClick(*picker, uikit::testing::Key::Up);
    EXPECT_EQ(picker->selectedRowInComponent(0), 2);
    uikit::testing::keyClick(*picker, uikit::testing::Key::Right);
    uikit::testing::keyClick(*picker, uikit::testing::Key::Down);
    EXPECT_EQ(picker->selectedRowInComponent(1), 1);
    EXPECT_EQ(columns.selections,
              (std::vector<std::pair<int64_t, int64_t>>{{2, 0}, {3, 0}, {2, 0}, {1, 1}}));  // one call per wheel event
    uikit::testing::wheel(*picker, {100, 108}, 50);  // past the top: stops at row 0
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
}

TEST_F(PickerFixture, DraggingAColumnMovesItRowByRowAndSelectsWhereItStops) {
    picker->reloadAllComponents();
    picker->selectRow(2, 0, false);
    // Up by three rows and a bit: three rows further on; the delegate hears only the last.
    uikit::testing::drag(*picker, {120, 150}, {120, 150 - 3 * 44 - 10});
    EXPECT_EQ(picker->selectedRowInComponent(0), 5);
    EXPECT_EQ(columns.selections, (std::vector<std::pair<int64_t, int64_t>>{{5, 0}}));
    // Down past the first row stops at it.
    uikit::testing::drag(*picker, {120, 100}, {120, 100 + 20 * 44});
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    // A drag of less than half a row is no click on the row below: nothing changes.
    columns.selections.clear();
    uikit::testing::drag(*picker, {120, 150}, {120, 170});
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    EXPECT_TRUE(columns.selections.empty());
}

TEST(PickerWithoutDataSource, IsEmpty) {
    PickerView picker;
    EXPECT_EQ(picker.numberOfComponents(), 0);
    EXPECT_EQ(picker.selectedRowInComponent(0), -1);
    picker.selectRow(1, 0, false);
    picker.userSelectRow(1, 0);
}

}  // namespace
