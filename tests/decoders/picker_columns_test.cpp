#include "decoders/picker_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Two columns of three and one rows; every place outside them has no entry.
struct Place {
    const char* name;
    int64_t column;
    int64_t row;
    const char* entry;  // null: none
};

class PickerColumnsTest : public ::testing::Test {
protected:
    std::vector<std::string> left{"a", "b", "c"};
    std::vector<std::string> right{"z"};
    std::shared_ptr<uikit::PickerView> picker;
    decoders::PickerColumns<std::string> columns{picker, {&left, &right}};
};

class PickerColumnsPlaceTest : public PickerColumnsTest, public ::testing::WithParamInterface<Place> {};

TEST_P(PickerColumnsPlaceTest, EntryOfAPlace) {
    const Place& p = GetParam();
    const std::string* entry = columns.entry(p.column, p.row);
    if (p.entry) {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(*entry, p.entry);
    } else {
        EXPECT_EQ(entry, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PickerColumnsPlaceTest,
                         ::testing::Values(Place{"FirstRow", 0, 0, "a"}, Place{"LastRow", 0, 2, "c"},
                                           Place{"SecondColumn", 1, 0, "z"}, Place{"RowPastTheEnd", 0, 3, nullptr},
                                           Place{"RowPastAShorterColumn", 1, 1, nullptr},
                                           Place{"NegativeRow", 0, -1, nullptr},
                                           Place{"ColumnPastTheEnd", 2, 0, nullptr},
                                           Place{"NegativeColumn", -1, 0, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PickerColumnsTest, CountsColumnsAndRows) {
    EXPECT_EQ(columns.count(), 2);
    EXPECT_EQ(columns.rows(0), 3);
    EXPECT_EQ(columns.rows(1), 1);
    EXPECT_EQ(columns.rows(2), 0);
    EXPECT_EQ(columns.rows(-1), 0);
    // The lists are the screen's: a change shows at once.
    right.push_back("y");
    EXPECT_EQ(columns.rows(1), 2);
    ASSERT_NE(columns.entry(1, 1), nullptr);
    EXPECT_EQ(*columns.entry(1, 1), "y");
}

}  // namespace

namespace {

struct Pick {
    int64_t row;
    int64_t column;
    bool operator==(const Pick&) const = default;
};

// As a screen holds them: the picker outlet, the lists and the columns over both.
struct PickerScreen {
    std::shared_ptr<uikit::PickerView> outlet;
    std::vector<std::string> left{"a", "b", "c"};
    std::vector<std::string> right{"z"};
    std::vector<Pick> picks;
    decoders::PickerColumns<std::string> columns{
        outlet, {&left, &right}, {.phone = 40, .pad = 60}, [this](int64_t row, int64_t column) {
            picks.push_back({row, column});
        }};
};

TEST(PickerColumnsFeed, ServesThePickerItsScreenHoldsAndPassesPicksOn) {
    PickerScreen screen;
    const auto picker = std::make_shared<uikit::PickerView>();
    screen.columns.attach(picker);
    EXPECT_EQ(screen.outlet, picker);
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->numberOfRowsInComponent(0), 3);
    EXPECT_DOUBLE_EQ(picker->rowSizeForComponent(1).width, 40);
    EXPECT_EQ(screen.columns.titleForRow(*picker, 0, 1), "z");
    EXPECT_EQ(screen.columns.titleForRow(*picker, 1, 1), "");
    picker->userSelectRow(2, 0);
    EXPECT_EQ(screen.picks, (std::vector<Pick>{{2, 0}}));
    // A pick the picker passes on outside the lists reaches nobody.
    screen.columns.didSelectRow(*picker, 1, 1);
    screen.columns.didSelectRow(*picker, 0, 2);
    EXPECT_EQ(screen.picks.size(), 1u);

    // Once the screen lets go of its picker, the picker gets nothing from it.
    screen.outlet = nullptr;
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfComponents(), 0);
    screen.columns.didSelectRow(*picker, 0, 0);
    EXPECT_EQ(screen.picks.size(), 1u);
}

TEST(PickerColumnsFeed, StartRowsAndAPickerOutlivingItsScreen) {
    const auto picker = std::make_shared<uikit::PickerView>();
    {
        PickerScreen screen;
        screen.columns.showStartRows({1, 0});  // no picker yet: nothing
        screen.columns.attach(picker);
        screen.columns.showStartRows({2, 0});
        EXPECT_EQ(picker->selectedRowInComponent(0), 2);
        EXPECT_TRUE(screen.picks.empty());
    }
    picker->reloadAllComponents();
    picker->userSelectRow(0, 0);
    EXPECT_EQ(picker->numberOfComponents(), 0);
}

}  // namespace
