#include "reference/qrtx_abbreviations_table.h"

#include "platform/uikit/label.h"
#include "reference/bundle_records.h"
#include "ui/pad.h"

QRTXAbbreviations_table::QRTXAbbreviations_table() : uikit::TableViewController(uikit::TableViewStyle::Plain) {}

void QRTXAbbreviations_table::viewDidLoad() {
    uikit::TableViewController::viewDidLoad();
    names = reference::loadBundleDictionary("abbreviations");
    keys = reference::sortedKeys(names);
}

int64_t QRTXAbbreviations_table::numberOfSectionsInTableView(uikit::TableView&) {
    return static_cast<int64_t>(keys.size());
}

int64_t QRTXAbbreviations_table::numberOfRowsInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || section >= static_cast<int64_t>(keys.size())) return 0;
    return static_cast<int64_t>(reference::arrayAt(names, keys[static_cast<std::size_t>(section)]).size());
}

std::optional<std::string> QRTXAbbreviations_table::titleForHeaderInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || section >= static_cast<int64_t>(keys.size())) return std::nullopt;
    return keys[static_cast<std::size_t>(section)];
}

std::vector<std::string> QRTXAbbreviations_table::sectionIndexTitlesForTableView(uikit::TableView&) { return keys; }

std::optional<double> QRTXAbbreviations_table::heightForRowAtIndexPath(uikit::TableView&, const uikit::IndexPath&) {
    return 55;
}

std::shared_ptr<uikit::TableViewCell> QRTXAbbreviations_table::cellForRowAtIndexPath(uikit::TableView& table,
                                                                                     const uikit::IndexPath& path) {
    auto cell = std::make_shared<uikit::TableViewCell>(uikit::TableViewCellStyle::Default, "Cell");
    const auto section = static_cast<std::size_t>(path.section);
    if (section >= keys.size() || numberOfRowsInSection(table, path.section) <= path.row || path.row < 0) {
        return cell;
    }
    const auto& entry = reference::arrayAt(names, keys[section])[static_cast<std::size_t>(path.row)];
    const auto content = cell->contentView();

    auto explanation = std::make_shared<uikit::Label>(uikit::Rect{80, -1, ui::isPad() ? 680.0 : 220.0, 55});
    explanation->setFont(uikit::Font::systemFont(14));
    explanation->setText(reference::fieldAt(entry, 2));
    explanation->setNumberOfLines(3);
    content->addSubview(explanation);

    auto abbreviation = std::make_shared<uikit::Label>(uikit::Rect{10, 15, 40, 19});
    abbreviation->setFont(uikit::Font::boldSystemFont(19));
    abbreviation->setText(reference::fieldAt(entry, 0));
    abbreviation->sizeToFit();
    content->addSubview(abbreviation);

    const std::string subscript = reference::fieldAt(entry, 1);
    if (!subscript.empty()) {
        auto label = std::make_shared<uikit::Label>();
        label->setFont(uikit::Font::boldSystemFont(15));
        label->setText(subscript);
        label->sizeToFit();
        const uikit::Rect a = abbreviation->frame();
        uikit::Rect f = label->frame();
        f.x = a.x + a.width;
        f.y = a.y + 10;
        label->setFrame(f);
        content->addSubview(label);
    }
    return cell;
}
