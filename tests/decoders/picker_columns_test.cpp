#include "decoders/picker_columns.h"

#include <gtest/gtest.h>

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
    decoders::PickerColumns<std::string> columns{{&left, &right}};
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
