#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/search_bar.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"
#include "semiconductors/transistor_records.h"
#include "ui/record_list.h"

// What the three part list screens (IGBT, bipolar, JFET/MOSFET) share: the table of part numbers
// with its filter, the Cancel button on the tab bar controller's navigation item, the frames,
// and opening a part's details screen. Each list screen says when it loads and how it opens.
class PartListScreen;

// A details screen from its nib ("_iPad" on a pad) with a record's hand-over, ready to push.
template <class Details>
std::shared_ptr<uikit::ViewController> makeDetailsScreen(const std::string& nib, const std::string& name,
                                                         foundation::Value::Array params);

class PartListScreen : public uikit::ViewController,
                       public uikit::TableViewDataSource,
                       public uikit::TableViewDelegate,
                       public uikit::SearchBarDelegate,
                       public uikit::AlertViewDelegate {
public:
    SCREEN_OUTLET(uikit::TableView, ttableView);
    SCREEN_OUTLET(uikit::SearchBar, searchBar);

    // The family's records in file order; absent until read.
    std::optional<foundation::Value::Array> superArray;
    bool searching = false;
    bool letUserSelectRow = true;
    // The part numbers matching the filter, in record order.
    std::vector<std::string> copyListOfItems() const;
    // The record a row opens: its own while browsing, the one it was found in while searching.
    std::optional<std::size_t> recordIndexForRow(int64_t row) const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidUnload() override;

    int64_t numberOfSectionsInTableView(uikit::TableView&) override { return 1; }
    int64_t numberOfRowsInSection(uikit::TableView& table, int64_t section) override;
    std::shared_ptr<uikit::TableViewCell> cellForRowAtIndexPath(uikit::TableView& table,
                                                                const uikit::IndexPath& path) override;
    std::optional<std::string> titleForHeaderInSection(uikit::TableView& table, int64_t section) override;
    std::optional<uikit::IndexPath> willSelectRowAtIndexPath(uikit::TableView& table,
                                                             const uikit::IndexPath& path) override;
    void didSelectRowAtIndexPath(uikit::TableView& table, const uikit::IndexPath& path) override;
    void accessoryButtonTappedForRowWithIndexPath(uikit::TableView& table, const uikit::IndexPath& path) override;

    void searchBarTextDidBeginEditing(uikit::SearchBar& bar) override;
    void searchBarTextDidChange(uikit::SearchBar& bar, const std::string& text) override;
    void searchBarSearchButtonClicked(uikit::SearchBar& bar) override;
    void alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t) override {}

    // The Cancel button: ends the search.
    void doneSearching_Clicked(uikit::Responder* sender);
    // Fills the results for the search bar's text.
    void searchTableView();

    // The table's frame for a typed (or an empty) filter text on this device.
    static uikit::Rect tableFrame(bool textTyped);

protected:
    enum class Loading { WhenViewLoads, OnEveryAppearanceUntilRead };
    PartListScreen(semiconductors::Family family, Loading loading);

    // Makes the family's details screen for a record's hand-over, ready to be pushed.
    virtual std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                               foundation::Value::Array params) = 0;

private:
    void readRecords();
    void openRow(int64_t row);
    void applyFilterText(const std::string& text);
    uikit::NavigationItem* barItem();

    semiconductors::Family family_;
    Loading loading_;
    ui::RecordList list_;
    bool errorShown_ = false;
};

std::string padNibName(const std::string& nib);

template <class Details>
std::shared_ptr<uikit::ViewController> makeDetailsScreen(const std::string& nib, const std::string& name,
                                                         foundation::Value::Array params) {
    auto details = std::make_shared<Details>(padNibName(nib));
    details->trans_name = name;
    details->trans_params = std::move(params);
    return details;
}
