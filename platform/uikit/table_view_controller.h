#pragma once

#include <memory>

#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"

namespace uikit {

// A screen that is one table; it is the table's data source and delegate.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::Plain);

    std::shared_ptr<TableView> tableView();
    void setTableView(std::shared_ptr<TableView> table);
    void loadView() override;
    void viewWillAppear(bool animated) override;  // deselects the selected row, as the platform does

    int64_t numberOfRowsInSection(TableView& table, int64_t section) override;
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& path) override;

private:
    TableViewStyle style_;
    std::shared_ptr<TableView> tableView_;
};

}  // namespace uikit
