#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/table_view_controller.h"

// The abbreviation table: one section per initial, with an index beside it; each row an
// abbreviation, its subscript where it has one, and the explanation.
class QRTXAbbreviations_table : public uikit::TableViewController {
public:
    QRTXAbbreviations_table();

    foundation::Value::Dictionary names;  // the file as loaded
    std::vector<std::string> keys;        // its section titles, sorted

    void viewDidLoad() override;
    int64_t numberOfSectionsInTableView(uikit::TableView& table) override;
    int64_t numberOfRowsInSection(uikit::TableView& table, int64_t section) override;
    std::optional<std::string> titleForHeaderInSection(uikit::TableView& table, int64_t section) override;
    std::vector<std::string> sectionIndexTitlesForTableView(uikit::TableView& table) override;
    std::optional<double> heightForRowAtIndexPath(uikit::TableView& table, const uikit::IndexPath& path) override;
    std::shared_ptr<uikit::TableViewCell> cellForRowAtIndexPath(uikit::TableView& table,
                                                                const uikit::IndexPath& path) override;
};
