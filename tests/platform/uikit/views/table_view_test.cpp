#include "platform/uikit/table_view.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/run_loop.h"
#include "platform/uikit/detail/testing.h"

namespace {

using uikit::IndexPath;
using uikit::TableView;
using uikit::TableViewCell;

class List : public uikit::TableViewDataSource, public uikit::TableViewDelegate {
public:
    std::vector<int64_t> rows{2000};
    std::map<int64_t, double> heights;  // row -> height
    int made = 0;
    int asked = 0;
    std::set<const TableViewCell*> distinct;
    std::vector<IndexPath> selected;
    std::vector<IndexPath> accessories;

    int64_t numberOfSectionsInTableView(TableView&) override { return static_cast<int64_t>(rows.size()); }
    int64_t numberOfRowsInSection(TableView&, int64_t section) override {
        return rows[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& path) override {
        ++asked;
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = std::make_shared<TableViewCell>(uikit::TableViewCellStyle::Value1, "row");
            auto badge = std::make_shared<uikit::Label>();
            badge->setTag(77);
            cell->contentView()->addSubview(badge);
            ++made;
        }
        distinct.insert(cell.get());
        cell->textLabel()->setText("Row " + std::to_string(path.row));
        cell->detailTextLabel()->setText(std::to_string(path.section));
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int64_t section) override {
        return "Section " + std::to_string(section);
    }
    std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath& path) override {
        auto it = heights.find(path.row);
        return it == heights.end() ? std::nullopt : std::optional<double>(it->second);
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& path) override { selected.push_back(path); }
    void accessoryButtonTappedForRowWithIndexPath(TableView&, const IndexPath& path) override {
        accessories.push_back(path);
    }
};

class TableFixture : public testing::TestWithParam<uikit::TableViewStyle> {
protected:
    void SetUp() override {
        table = std::make_shared<TableView>(uikit::Rect{0, 0, 320, 440}, GetParam());
        table->setDataSource(&list);
        table->setDelegate(&list);
    }
    void TearDown() override {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    List list;
    std::shared_ptr<TableView> table;
};

TEST_P(TableFixture, LongListMakesCellsOnlyForWhatIsVisible) {
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 2000);
    const auto visible = table->indexPathsForVisibleRows();
    EXPECT_FALSE(visible.empty());
    EXPECT_LE(list.asked, 12);
    EXPECT_EQ(visible.front().row, 0);
    EXPECT_EQ(list.made, list.asked);
}

TEST_P(TableFixture, ScrollingReusesCellsByIdentifier) {
    table->reloadData();
    for (int i = 0; i < 50; ++i) {
        table->setContentOffset({0, table->contentOffset().y + 300});
    }
    EXPECT_GT(list.asked, 100);
    EXPECT_LE(list.made, 24);  // the cells of two screens at most
    EXPECT_EQ(static_cast<int>(list.distinct.size()), list.made);
    // The reused cell still carries the custom subview made with it, found by tag.
    for (const auto& cell : table->visibleCells()) {
        EXPECT_NE(cell->contentView()->viewWithTag(77), nullptr);
        EXPECT_EQ(cell->textLabel()->text(), "Row " + std::to_string(cell->indexPath().row));
    }
}

TEST_P(TableFixture, ScrollToRowShowsIt) {
    table->scrollToRowAtIndexPath({0, 1500}, false);
    auto cell = table->cellForRowAtIndexPath({0, 1500});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "Row 1500");
    const auto rows = table->indexPathsForVisibleRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), IndexPath{0, 1500}), rows.end());
    EXPECT_LE(table->contentOffset().y, table->contentSize().height - table->bounds().height);
}

TEST_P(TableFixture, TapSelectsAndTellsTheDelegateButCodeSelectionDoesNot) {
    table->reloadData();
    table->selectRowAtIndexPath({0, 3}, false);
    EXPECT_TRUE(list.selected.empty());
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());

    table->tapRow({0, 2});
    EXPECT_EQ(list.selected, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 3})->isSelected());

    table->deselectRowAtIndexPath({0, 2}, false);
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());

    table->tapRow({0, 5000});  // no such row
    table->tapRow({3, 0});
    EXPECT_EQ(list.selected.size(), 1u);

    table->tapAccessoryButton({0, 1});
    EXPECT_EQ(list.accessories, (std::vector<IndexPath>{{0, 1}}));
}

TEST_P(TableFixture, MouseClickOnARowTapsIt) {
    table->reloadData();
    const auto r = table->rectForRowAtIndexPath({0, 1});
    ASSERT_TRUE(r.has_value());
    uikit::testing::click(*table, {r->x + r->width / 2, r->y + r->height / 2});
    EXPECT_EQ(list.selected, (std::vector<IndexPath>{{0, 1}}));
}

TEST_P(TableFixture, WheelScrolls) {
    table->reloadData();
    uikit::testing::wheel(*table, {100, 100}, -3);
    EXPECT_GT(table->contentOffset().y, 0);
    uikit::testing::wheel(*table, {100, 100}, 100);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_P(TableFixture, TheScrollIndicatorShowsOnlyWhileScrolling) {
    table->reloadData();
    EXPECT_FALSE(table->isScrollIndicatorVisible());  // a long list at rest: nothing over its rows
    uikit::testing::wheel(*table, {100, 100}, -3);
    EXPECT_TRUE(table->isScrollIndicatorVisible());
    EXPECT_TRUE(foundation::processEventsUntil([&] { return !table->isScrollIndicatorVisible(); }, 2000));
}

TEST_P(TableFixture, ReloadReadsNewCountsAndKeepsOffsetInRange) {
    table->reloadData();
    table->setContentOffset({0, 1e9});
    EXPECT_GT(table->contentOffset().y, 0);
    list.rows = {3, 2};
    table->reloadData();
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 2);
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 5u);
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 1})->detailTextLabel()->text(), "1");
}

TEST_P(TableFixture, RowHeightsComeFromTheDelegate) {
    list.rows = {3};
    list.heights[1] = 100;
    table->reloadData();
    const auto r0 = table->rectForRowAtIndexPath({0, 0});
    const auto r1 = table->rectForRowAtIndexPath({0, 1});
    const auto r2 = table->rectForRowAtIndexPath({0, 2});
    ASSERT_TRUE(r0 && r1 && r2);
    EXPECT_EQ(r0->height, 44);
    EXPECT_EQ(r1->height, 100);
    EXPECT_EQ(r2->y, r1->y + 100);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->frame().height, 100);
}

INSTANTIATE_TEST_SUITE_P(Styles, TableFixture,
                         testing::Values(uikit::TableViewStyle::Plain, uikit::TableViewStyle::Grouped),
                         [](const auto& p) { return p.param == uikit::TableViewStyle::Plain ? "Plain" : "Grouped"; });

TEST(TableViewCellTest, StylesHaveTheirLabels) {
    EXPECT_EQ(TableViewCell(uikit::TableViewCellStyle::Default, "a").detailTextLabel(), nullptr);
    TableViewCell subtitle(uikit::TableViewCellStyle::Subtitle, "b");
    ASSERT_NE(subtitle.detailTextLabel(), nullptr);
    EXPECT_TRUE(subtitle.textLabel()->isDescendantOf(subtitle.contentView().get()));
    EXPECT_EQ(subtitle.reuseIdentifier(), "b");
    subtitle.setAccessoryType(uikit::TableViewCellAccessoryType::DisclosureIndicator);
    EXPECT_LT(subtitle.contentView()->frame().width, subtitle.bounds().width);
}

TEST(TableViewCellTest, ALongTitleShrinksToFitAPhoneRowBeforeItIsCut) {
    // A grouped menu row on a phone, with its disclosure chevron.
    TableViewCell cell(uikit::TableViewCellStyle::Default, "menu");
    cell.setFrame({0, 0, 300, 44});
    cell.setAccessoryType(uikit::TableViewCellAccessoryType::DisclosureIndicator);
    cell.textLabel()->setText("Rectifier smoothing capacitor");
    cell.layoutSubviews();
    EXPECT_TRUE(uikit::testing::textFitsWhole(*cell.textLabel()));
    // Past half its size it is cut, as the platform's labels are.
    cell.textLabel()->setText(std::string(120, 'W'));
    EXPECT_FALSE(uikit::testing::textFitsWhole(*cell.textLabel()));
}

// A menu-like table that keeps one cell per row and never dequeues.
class StaticCells : public uikit::TableViewDataSource {
public:
    std::vector<std::shared_ptr<TableViewCell>> cells;
    StaticCells() {
        for (int i = 0; i < 40; ++i) {
            cells.push_back(std::make_shared<TableViewCell>(uikit::TableViewCellStyle::Default, "menu"));
            cells.back()->textLabel()->setText("Item " + std::to_string(i));
        }
    }
    int64_t numberOfRowsInSection(TableView&, int64_t) override { return static_cast<int64_t>(cells.size()); }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView&, const IndexPath& path) override {
        return cells[static_cast<std::size_t>(path.row)];
    }
};

TEST(TableViewStaticCells, KeptCellsAreNeverHandedToOtherRows) {
    StaticCells menu;
    auto table = std::make_shared<TableView>(uikit::Rect{0, 0, 320, 200}, uikit::TableViewStyle::Plain);
    table->setDataSource(&menu);
    table->setContentOffset({0, 1000});
    table->setContentOffset({0, 0});
    table->setContentOffset({0, 1000});  // the cells of these rows come back out of the pool
    const auto shown = table->visibleCells();
    ASSERT_FALSE(shown.empty());
    for (const auto& cell : shown) {
        EXPECT_EQ(cell, menu.cells[static_cast<std::size_t>(cell->indexPath().row)]);
    }
    while (auto spare = table->dequeueReusableCellWithIdentifier("menu")) {
        EXPECT_EQ(std::find(shown.begin(), shown.end(), spare), shown.end()) << "a shown cell was in the pool";
    }
    table->setDataSource(nullptr);
}

TEST(TableViewLifetime, CellKeptByATestOutlivesItsTable) {
    List list;
    list.rows = {5};
    std::shared_ptr<TableViewCell> kept;
    {
        auto table = std::make_shared<TableView>(uikit::Rect{0, 0, 320, 200}, uikit::TableViewStyle::Plain);
        table->setDataSource(&list);
        kept = table->cellForRowAtIndexPath({0, 0});
    }
    ASSERT_NE(kept, nullptr);
    kept->textLabel()->setText("still here");
    EXPECT_EQ(kept->superview(), nullptr);
}

}  // namespace
