#include "ui/record_list.h"

#include <algorithm>

namespace ui {

namespace {
char lowered(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty()) return false;
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return lowered(a) == lowered(b); });
    return found != text.end();
}

RecordList::RecordList(std::vector<std::string> titles) : titles_(std::move(titles)) {}

void RecordList::setTitles(std::vector<std::string> titles) {
    titles_ = std::move(titles);
    results_.clear();
}

const std::vector<std::string>& RecordList::titles() const { return titles_; }

void RecordList::appendMatches(std::string_view text) {
    if (text.empty()) return;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        if (containsIgnoringCase(titles_[i], text)) results_.push_back(i);
    }
}

void RecordList::clearResults() { results_.clear(); }

const std::vector<std::size_t>& RecordList::resultIndices() const { return results_; }

std::vector<std::string> RecordList::resultTitles() const {
    std::vector<std::string> shown;
    shown.reserve(results_.size());
    for (const auto index : results_) shown.push_back(titles_[index]);
    return shown;
}

void RecordList::setSearching(bool searching) { searching_ = searching; }
bool RecordList::isSearching() const { return searching_; }

int64_t RecordList::numberOfRows() const { return static_cast<int64_t>(searching_ ? results_.size() : titles_.size()); }

std::optional<std::size_t> RecordList::recordIndexForRow(int64_t row) const {
    if (row < 0 || row >= numberOfRows()) return std::nullopt;
    const auto at = static_cast<std::size_t>(row);
    return searching_ ? results_[at] : at;
}

std::string RecordList::titleForRow(int64_t row) const {
    const auto index = recordIndexForRow(row);
    return index ? titles_[*index] : std::string();
}

std::shared_ptr<uikit::TableViewCell> RecordList::cellForRow(uikit::TableView& table, int64_t row) const {
    auto cell = table.dequeueReusableCellWithIdentifier("Cell");
    if (!cell) cell = std::make_shared<uikit::TableViewCell>(uikit::TableViewCellStyle::Default, "Cell");
    cell->textLabel()->setText(titleForRow(row));
    cell->setAccessoryType(uikit::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

}  // namespace ui
