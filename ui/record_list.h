#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/table_view.h"

namespace ui {

// The rows of a database list screen: one title per record, in record order, and a filter that
// narrows them to the titles holding a typed text. A result keeps the index of the record it
// came from, so a result row opens its own record even when titles repeat. One section, no
// section index; the screen stays the table's data source and asks this for rows and cells.
class RecordList {
public:
    RecordList() = default;
    explicit RecordList(std::vector<std::string> titles);

    void setTitles(std::vector<std::string> titles);
    const std::vector<std::string>& titles() const;

    // Appends every record whose title holds `text` (ASCII letters compared without case, every
    // other character as it is; "%", "*" or "\" stand for themselves), in record order. An empty
    // text matches nothing.
    void appendMatches(std::string_view text);
    void clearResults();
    const std::vector<std::size_t>& resultIndices() const;
    std::vector<std::string> resultTitles() const;

    // Rows shown: the results while searching, else every record.
    void setSearching(bool searching);
    bool isSearching() const;
    int64_t numberOfRows() const;
    std::string titleForRow(int64_t row) const;  // empty outside the rows
    std::optional<std::size_t> recordIndexForRow(int64_t row) const;

    // A default-style cell with the identifier "Cell" (reused from the table when it has one),
    // the row's title and the disclosure indicator.
    std::shared_ptr<uikit::TableViewCell> cellForRow(uikit::TableView& table, int64_t row) const;

private:
    std::vector<std::string> titles_;
    std::vector<std::size_t> results_;
    bool searching_ = false;
};

// Whether `text` holds `part`, ASCII letters compared without case.
bool containsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace ui
