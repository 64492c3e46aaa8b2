#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/table_view.h"

namespace {

using uikit::IndexPath;
using uikit::TableView;

// Five sections of twenty rows of a fixed 55-point height, with an index A to E.
class Indexed : public uikit::TableViewDataSource, public uikit::TableViewDelegate {
public:
    std::vector<std::string> titles{"A", "B", "C", "D", "E"};
    int64_t numberOfSectionsInTableView(TableView&) override { return 5; }
    int64_t numberOfRowsInSection(TableView&, int64_t) override { return 20; }
    std::shared_ptr<uikit::TableViewCell> cellForRowAtIndexPath(TableView&, const IndexPath&) override {
        return std::make_shared<uikit::TableViewCell>(uikit::TableViewCellStyle::Default, "Cell");
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int64_t section) override {
        return std::string(1, static_cast<char>('A' + section));
    }
    std::vector<std::string> sectionIndexTitlesForTableView(TableView&) override { return titles; }
    std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath&) override { return 55; }
};

class SectionIndex : public testing::Test {
protected:
    void SetUp() override {
        table = std::make_shared<TableView>(uikit::Rect{0, 0, 320, 400}, uikit::TableViewStyle::Plain);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->reloadData();
    }
    void TearDown() override {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    Indexed source;
    std::shared_ptr<TableView> table;
};

TEST_F(SectionIndex, TitlesComeFromTheDataSourceAndATapScrollsItsSectionToTheTop) {
    EXPECT_EQ(table->sectionIndexTitles(), source.titles);
    const auto first = table->rectForRowAtIndexPath({2, 0});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->height, 55);
    table->tapSectionIndex(2);
    // The section's header (23 points) sits at the top, its first row right under it.
    EXPECT_DOUBLE_EQ(table->contentOffset().y, first->y - 23);
    table->tapSectionIndex(0);
    EXPECT_EQ(table->contentOffset().y, 0);
    table->tapSectionIndex(99);  // past the end: nothing moves
    table->tapSectionIndex(-1);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(SectionIndex, AClickOnTheStripPicksTheEntryUnderIt) {
    // The strip runs down the right edge, its five 16-point entries centred in the table's
    // height: the fourth spans 208 to 224.
    uikit::testing::click(*table, {312, 160 + 16 * 3.5});
    const auto target = table->rectForRowAtIndexPath({3, 0});
    ASSERT_TRUE(target.has_value());
    EXPECT_DOUBLE_EQ(table->contentOffset().y, target->y - 23);
}

TEST_F(SectionIndex, NoTitlesNoIndex) {
    source.titles.clear();
    table->reloadData();
    EXPECT_TRUE(table->sectionIndexTitles().empty());
    table->setContentOffset({0, 100});
    table->tapSectionIndex(0);
    EXPECT_EQ(table->contentOffset().y, 100);
}

}  // namespace
