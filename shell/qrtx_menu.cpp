#include "shell/qrtx_menu.h"

#include <algorithm>

#include "platform/foundation/bundle.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"

namespace {
constexpr const char* kCellIdentifier = "MenuCell";
}

QRTXMenu::QRTXMenu(std::vector<storyboards::MenuSection> sections, EntrySource source)
    : uikit::TableViewController(uikit::TableViewStyle::Grouped),
      sections_(std::move(sections)),
      source_(std::move(source)) {}

std::string QRTXMenu::sectionTitle(storyboards::MenuSection section) {
    switch (section) {
        case storyboards::MenuSection::Calculators: return "Calculators";
        case storyboards::MenuSection::Converters: return "Converters";
        case storyboards::MenuSection::Decoders: return "Decoders";
        case storyboards::MenuSection::Reference: return "Reference";
        case storyboards::MenuSection::Semiconductors: return "Semiconductors";
        case storyboards::MenuSection::Microcontrollers: return "Microcontrollers";
    }
    return {};
}

namespace {

bool sceneExists(const storyboards::MenuEntry& entry) {
    const auto storyboard = uikit::Storyboard::storyboardWithName(entry.storyboard);
    if (!storyboard) return false;
    const auto identifiers = storyboard->sceneIdentifiers();
    return std::find(identifiers.begin(), identifiers.end(), entry.sceneIdentifier) != identifiers.end();
}

}  // namespace

std::vector<QRTXMenu::Group> QRTXMenu::builtGroups(const std::vector<storyboards::MenuSection>& sections,
                                                   const EntrySource& source) {
    std::vector<Group> groups;
    if (!source) return groups;
    for (const auto section : sections) {
        auto entries = source(section);
        std::erase_if(entries, [](const storyboards::MenuEntry& entry) { return !sceneExists(entry); });
        if (!entries.empty()) groups.push_back({section, std::move(entries)});
    }
    return groups;
}

void QRTXMenu::loadGroups() { groups_ = builtGroups(sections_, source_); }

void QRTXMenu::viewDidLoad() {
    TableViewController::viewDidLoad();
    loadGroups();
    tableView()->reloadData();
}

const storyboards::MenuEntry* QRTXMenu::entryAt(const uikit::IndexPath& path) const {
    if (path.section < 0 || path.row < 0 || static_cast<std::size_t>(path.section) >= groups_.size()) return nullptr;
    const auto& entries = groups_[static_cast<std::size_t>(path.section)].entries;
    if (static_cast<std::size_t>(path.row) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(path.row)];
}

int64_t QRTXMenu::numberOfSectionsInTableView(uikit::TableView&) { return static_cast<int64_t>(groups_.size()); }

int64_t QRTXMenu::numberOfRowsInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || static_cast<std::size_t>(section) >= groups_.size()) return 0;
    return static_cast<int64_t>(groups_[static_cast<std::size_t>(section)].entries.size());
}

std::shared_ptr<uikit::TableViewCell> QRTXMenu::cellForRowAtIndexPath(uikit::TableView& table,
                                                                      const uikit::IndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) cell = std::make_shared<uikit::TableViewCell>(uikit::TableViewCellStyle::Default, kCellIdentifier);
    const auto* entry = entryAt(path);
    cell->textLabel()->setText(entry ? foundation::localizedString(entry->title) : std::string());
    cell->setAccessoryType(uikit::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

std::optional<std::string> QRTXMenu::titleForHeaderInSection(uikit::TableView&, int64_t section) {
    if (section < 0 || static_cast<std::size_t>(section) >= groups_.size()) return std::nullopt;
    return foundation::localizedString(sectionTitle(groups_[static_cast<std::size_t>(section)].section));
}

std::shared_ptr<uikit::ViewController> QRTXMenu::sceneForRow(const uikit::IndexPath& path) const {
    const auto* entry = entryAt(path);
    if (!entry) return nullptr;
    const auto storyboard = uikit::Storyboard::storyboardWithName(entry->storyboard);
    return storyboard ? storyboard->instantiateViewControllerWithIdentifier(entry->sceneIdentifier) : nullptr;
}

void QRTXMenu::didSelectRowAtIndexPath(uikit::TableView& /*table*/, const uikit::IndexPath& path) {
    // The row stays selected until the menu comes back on screen, as the platform does it.
    auto scene = sceneForRow(path);
    if (auto* navigation = navigationController(); scene && navigation) {
        navigation->pushViewController(std::move(scene), true);
    }
}
