#include "reference/qrtx_ascii_table.h"

#include <cstdio>

#include "platform/foundation/bundle.h"
#include "platform/uikit/label.h"
#include "reference/bundle_records.h"
#include "ui/pad.h"

namespace {

struct LabelLook {
    uikit::Rect frame;
    uikit::Font font;
    bool fit;
    uikit::Color color = uikit::Color::black();
};

std::shared_ptr<uikit::Label> addLabel(uikit::View& content, const LabelLook& look, const std::string& text) {
    auto label = std::make_shared<uikit::Label>(look.frame);
    label->setFont(look.font);
    label->setTextColor(look.color);
    label->setBackgroundColor(uikit::Color::clear());
    label->setText(text);
    if (look.fit) label->sizeToFit();
    content.addSubview(label);
    return label;
}

std::string format(const char* pattern, unsigned value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

QRTXASCIITable::QRTXASCIITable() : uikit::TableViewController(uikit::TableViewStyle::Plain) {}

void QRTXASCIITable::viewDidLoad() {
    uikit::TableViewController::viewDidLoad();
    names = reference::loadBundleDictionary("ascii");
    keys = reference::sortedKeys(names);
}

int64_t QRTXASCIITable::numberOfSectionsInTableView(uikit::TableView&) { return static_cast<int64_t>(keys.size()); }

int64_t QRTXASCIITable::numberOfRowsInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || section >= static_cast<int64_t>(keys.size())) return 0;
    return static_cast<int64_t>(reference::arrayAt(names, keys[static_cast<std::size_t>(section)]).size());
}

std::optional<std::string> QRTXASCIITable::titleForHeaderInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || section >= static_cast<int64_t>(keys.size())) return std::nullopt;
    return keys[static_cast<std::size_t>(section)];
}

std::optional<double> QRTXASCIITable::heightForRowAtIndexPath(uikit::TableView&, const uikit::IndexPath&) { return 92; }

int64_t QRTXASCIITable::codeOf(const uikit::IndexPath& path) {
    return (path.section == 0 ? 0 : path.section == 1 ? 32 : 128) + path.row;
}

std::string QRTXASCIITable::hexText(int64_t code) {
    std::string text = format("%Xh", static_cast<unsigned>(code));
    return text.size() <= 2 ? "0" + text : text;
}

std::string QRTXASCIITable::binaryText(int64_t code) {
    std::string digits;
    auto bits = static_cast<uint64_t>(code);
    for (int i = 0; i < 8; ++i) {
        digits.insert(digits.begin(), (bits & 1) ? '1' : '0');
        bits >>= 1;
    }
    return digits + "b";
}

std::shared_ptr<uikit::TableViewCell> QRTXASCIITable::cellForRowAtIndexPath(uikit::TableView& table,
                                                                            const uikit::IndexPath& path) {
    auto cell = std::make_shared<uikit::TableViewCell>(uikit::TableViewCellStyle::Default, "Cell");
    if (path.row < 0 || path.row >= numberOfRowsInSection(table, path.section)) {
        return cell;
    }
    const auto& record =
        reference::arrayAt(names, keys[static_cast<std::size_t>(path.section)])[static_cast<std::size_t>(path.row)];
    const int64_t code = codeOf(path);
    const auto value = static_cast<unsigned>(code);
    const bool pad = ui::isPad();
    const double right = pad ? 220 : 170;
    const uikit::Font caption = uikit::Font::systemFont(12);
    const uikit::Font value14 = uikit::Font::boldSystemFont(14);
    uikit::View& content = *cell->contentView();
    const auto localized = [](const char* key) { return foundation::localizedString(key); };

    addLabel(content, {{8, 0, 100, 100}, caption, true}, localized("Hex code:"));
    addLabel(content, {{14, -2, 50, 55}, uikit::Font::boldSystemFont(22), false}, hexText(code));
    addLabel(content, {{8, 39, 100, 100}, caption, true}, localized("Dec:"));
    addLabel(content, {{35, 37, 50, 55}, value14, true}, format("%u", value));
    addLabel(content, {{8, 55, 100, 100}, caption, true}, localized("Oct:"));
    addLabel(content, {{35, 53, 50, 55}, value14, true}, format("%o", value));
    addLabel(content, {{8, 69, 50, 55}, value14, true}, binaryText(code));
    addLabel(content, {{right, 0, 100, 100}, caption, true}, localized("Description:"));
    auto description =
        addLabel(content, {{right, 12, pad ? 500.0 : 120.0, 56}, uikit::Font::italicSystemFont(14), false},
                 reference::fieldAt(record, 1));
    description->setNumberOfLines(3);
    addLabel(content, {{right, 70, 100, 100}, caption, true}, localized("HTML code:"));
    addLabel(content, {{pad ? 290.0 : 240.0, 68, 120, 40}, value14, true}, format("&#%u;", value));
    auto character = addLabel(
        content, {{pad ? 100.0 : 70.0, 0, 80, 55}, uikit::Font::boldSystemFont(32), false, uikit::Color::rgba(0, 0, 1)},
        reference::fieldAt(record, 0));
    character->setTextAlignment(uikit::TextAlignment::Center);

    const std::string notation = reference::fieldAt(record, 2);
    if (!notation.empty()) {
        const double left = pad ? 100 : 70;
        const bool control = code <= 31;
        addLabel(content, {{left, 47, 100, 100}, caption, true, uikit::Color::gray()},
                 control ? localized("Char Escape:") : std::string("HTML:"));
        addLabel(content, {{control ? left + 80 : left + 40, 45, 50, 55}, value14, true, uikit::Color::gray()},
                 notation);
    }
    return cell;
}
