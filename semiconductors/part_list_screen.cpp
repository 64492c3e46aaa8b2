#include "semiconductors/part_list_screen.h"

#include "platform/foundation/bundle.h"
#include "platform/uikit/device.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/tab_bar_controller.h"
#include "semiconductors/database_alert.h"
#include "ui/pad.h"

PartListScreen::PartListScreen(semiconductors::Family family, Loading loading) : family_(family), loading_(loading) {
    registerAction("doneSearching_Clicked:", [this](uikit::Responder* sender) { doneSearching_Clicked(sender); });
}

std::string padNibName(const std::string& nib) { return ui::padSuffixed(nib); }

uikit::Rect PartListScreen::tableFrame(bool textTyped) {
    if (ui::isPad()) return {0, 0, 768, textTyped ? 740.0 : 960.0};
    if (uikit::Screen::mainScreen().bounds().height == 480) return {0, 0, 320, textTyped ? 200.0 : 367.0};
    return {0, 0, 320, textTyped ? 288.0 : 455.0};
}

std::vector<std::string> PartListScreen::copyListOfItems() const { return list_.resultTitles(); }

std::optional<std::size_t> PartListScreen::recordIndexForRow(int64_t row) const {
    ui::RecordList shown = list_;
    shown.setSearching(searching);
    return shown.recordIndexForRow(row);
}

void PartListScreen::viewDidLoad() {
    list_.clearResults();
    ttableView->setTableHeaderView(searchBar);
    searchBar->setAutocorrectionType(uikit::TextAutocorrectionType::No);
    searching = false;
    letUserSelectRow = true;
    if (loading_ == Loading::WhenViewLoads) {
        if (!superArray) readRecords();
        ttableView->reloadData();
    }
}

void PartListScreen::viewWillAppear(bool) {
    if (loading_ == Loading::OnEveryAppearanceUntilRead && ttableView) {
        if (const auto selected = ttableView->indexPathForSelectedRow()) {
            ttableView->deselectRowAtIndexPath(*selected, true);
        }
    }
}

void PartListScreen::viewDidAppear(bool) {
    if (loading_ != Loading::OnEveryAppearanceUntilRead || !ttableView) return;
    if (!superArray) readRecords();
    ttableView->reloadData();
}

void PartListScreen::viewDidUnload() {
    superArray.reset();
    list_ = ui::RecordList();
    errorShown_ = false;
    ViewController::viewDidUnload();
}

void PartListScreen::readRecords() {
    auto database = semiconductors::loadDatabase(family_);
    if (database.failed()) {
        // The list stays empty and is tried again as the screen says; the user hears of it once.
        if (!errorShown_) {
            errorShown_ = true;
            semiconductors::showDatabaseError(sharedAs<PartListScreen>());
        }
        return;
    }
    std::vector<std::string> titles;
    titles.reserve(database.records.size());
    for (const auto& record : database.records) titles.push_back(semiconductors::recordMarking(record));
    list_.setTitles(std::move(titles));
    superArray = std::move(database.records);
}

int64_t PartListScreen::numberOfRowsInSection(uikit::TableView&, int64_t) {
    if (!searching && !superArray) return 0;
    list_.setSearching(searching);
    return list_.numberOfRows();
}

std::shared_ptr<uikit::TableViewCell> PartListScreen::cellForRowAtIndexPath(uikit::TableView& table,
                                                                            const uikit::IndexPath& path) {
    list_.setSearching(searching);
    return list_.cellForRow(table, path.row);
}

std::optional<std::string> PartListScreen::titleForHeaderInSection(uikit::TableView&, int64_t) {
    return searching ? std::string("Search Results") : std::string();
}

std::optional<uikit::IndexPath> PartListScreen::willSelectRowAtIndexPath(uikit::TableView&,
                                                                         const uikit::IndexPath& path) {
    if (!letUserSelectRow) return std::nullopt;
    return path;
}

void PartListScreen::didSelectRowAtIndexPath(uikit::TableView&, const uikit::IndexPath& path) { openRow(path.row); }

void PartListScreen::accessoryButtonTappedForRowWithIndexPath(uikit::TableView&, const uikit::IndexPath& path) {
    openRow(path.row);
}

void PartListScreen::openRow(int64_t row) {
    const auto index = recordIndexForRow(row);
    if (!index || !superArray || *index >= superArray->size()) return;
    const auto& record = (*superArray)[*index];
    auto details = makeDetails(semiconductors::recordMarking(record), semiconductors::handOver(family_, record));
    if (auto* navigation = navigationController(); navigation && details) {
        navigation->pushViewController(std::move(details), true);
    }
}

uikit::NavigationItem* PartListScreen::barItem() {
    if (auto* tabs = tabBarController()) return &tabs->navigationItem();
    return &navigationItem();
}

void PartListScreen::searchBarTextDidBeginEditing(uikit::SearchBar&) {
    if (searching) return;
    searching = true;
    letUserSelectRow = false;
    ttableView->setScrollEnabled(false);
    barItem()->setRightBarButtonItem(
        std::make_shared<uikit::BarButtonItem>(foundation::localizedString("Cancel"), uikit::BarButtonItemStyle::Done,
                                               weak_from_this(), "doneSearching_Clicked:"));
    if (auto* navigation = navigationController()) navigation->updateNavigationBar();
}

void PartListScreen::searchBarTextDidChange(uikit::SearchBar&, const std::string& text) { applyFilterText(text); }

void PartListScreen::searchBarSearchButtonClicked(uikit::SearchBar&) {
    list_.clearResults();
    searchTableView();
}

void PartListScreen::applyFilterText(const std::string& text) {
    list_.clearResults();
    const bool typed = !text.empty();
    searching = typed;
    letUserSelectRow = typed;
    ttableView->setScrollEnabled(typed);
    ttableView->setFrame(tableFrame(typed));
    if (typed) searchTableView();
    ttableView->reloadData();
}

void PartListScreen::searchTableView() { list_.appendMatches(searchBar->text()); }

void PartListScreen::doneSearching_Clicked(uikit::Responder*) {
    searchBar->setText("");
    searchBar->resignFirstResponder();
    barItem()->setRightBarButtonItem(nullptr);
    if (auto* navigation = navigationController()) navigation->updateNavigationBar();
    applyFilterText(searchBar->text());
    letUserSelectRow = true;
    searching = false;
    ttableView->setScrollEnabled(true);
    ttableView->reloadData();
}
