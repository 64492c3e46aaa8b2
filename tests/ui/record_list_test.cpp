#include "ui/record_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Indices = std::vector<std::size_t>;

TEST(RecordList, MatchesASubstringIgnoringCaseInRecordOrder) {
    ui::RecordList list({"A1", "b12", "XB1"});
    list.appendMatches("b");
    EXPECT_EQ(list.resultTitles(), (Strings{"b12", "XB1"}));
    list.clearResults();
    list.appendMatches("B1");
    EXPECT_EQ(list.resultIndices(), (Indices{1, 2}));
    list.clearResults();
    list.appendMatches("z");
    EXPECT_TRUE(list.resultIndices().empty());
    list.appendMatches("");
    EXPECT_TRUE(list.resultIndices().empty());
}

TEST(RecordList, SpecialCharactersStandForThemselves) {
    ui::RecordList list({"A%1", "B*2", "C?3", "D\\4", "E'5", "ABC"});
    for (const auto& [typed, index] :
         std::vector<std::pair<std::string, std::size_t>>{{"%", 0}, {"*", 1}, {"?", 2}, {"\\", 3}, {"'", 4}}) {
        list.clearResults();
        list.appendMatches(typed);
        EXPECT_EQ(list.resultIndices(), (Indices{index})) << typed;
    }
}

TEST(RecordList, RowsAreTheResultsWhileSearchingAndKeepTheirRecords) {
    ui::RecordList list({"2N3055", "BC547", "2N3055"});
    EXPECT_EQ(list.numberOfRows(), 3);
    list.setSearching(true);
    list.appendMatches("3055");
    ASSERT_EQ(list.numberOfRows(), 2);
    EXPECT_EQ(list.recordIndexForRow(0), 0u);
    EXPECT_EQ(list.recordIndexForRow(1), 2u);
    EXPECT_EQ(list.titleForRow(1), "2N3055");
    EXPECT_FALSE(list.recordIndexForRow(2));
    EXPECT_FALSE(list.recordIndexForRow(-1));
    EXPECT_EQ(list.titleForRow(7), "");
    list.setSearching(false);
    EXPECT_EQ(list.recordIndexForRow(1), 1u);
}

TEST(RecordList, CellsCarryTheTitleAndAChevronAndAreReused) {
    ui::RecordList list({"BC547", "BC557"});
    uikit::TableView table({0, 0, 320, 400}, uikit::TableViewStyle::Plain);
    const auto cell = list.cellForRow(table, 1);
    EXPECT_EQ(cell->reuseIdentifier(), "Cell");
    EXPECT_EQ(cell->textLabel()->text(), "BC557");
    EXPECT_EQ(cell->accessoryType(), uikit::TableViewCellAccessoryType::DisclosureIndicator);
}

TEST(RecordList, NewTitlesDropOldResults) {
    ui::RecordList list({"BC547"});
    list.appendMatches("BC");
    list.setTitles({"X"});
    EXPECT_TRUE(list.resultIndices().empty());
}

}  // namespace
