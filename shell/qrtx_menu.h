#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/table_view_controller.h"
#include "ui/menu_catalog.h"

// The menu of one tab: a grouped table with one group per menu section that has entries; a tap
// pushes the chosen scene on the tab's navigation controller. Only entries whose scene is
// registered are listed, so a menu shows the screens that are built.
class QRTXMenu : public uikit::TableViewController {
public:
    using EntrySource = std::function<std::vector<storyboards::MenuEntry>(storyboards::MenuSection)>;

    explicit QRTXMenu(std::vector<storyboards::MenuSection> sections, EntrySource source = &storyboards::menuEntries);

    void viewDidLoad() override;

    int64_t numberOfSectionsInTableView(uikit::TableView& table) override;
    int64_t numberOfRowsInSection(uikit::TableView& table, int64_t section) override;
    std::shared_ptr<uikit::TableViewCell> cellForRowAtIndexPath(uikit::TableView& table,
                                                                const uikit::IndexPath& path) override;
    std::optional<std::string> titleForHeaderInSection(uikit::TableView& table, int64_t section) override;
    void didSelectRowAtIndexPath(uikit::TableView& table, const uikit::IndexPath& path) override;

    // The English name of a section, the key of its header text.
    static std::string sectionTitle(storyboards::MenuSection section);

    struct Group {
        storyboards::MenuSection section;
        std::vector<storyboards::MenuEntry> entries;
    };
    // The groups shown: the sections with entries, in the order given.
    const std::vector<Group>& groups() const { return groups_; }
    // The groups a menu of these sections would show: only entries whose scene is registered.
    static std::vector<Group> builtGroups(const std::vector<storyboards::MenuSection>& sections,
                                          const EntrySource& source = &storyboards::menuEntries);
    // The scene made for a row (null for a row that does not exist or a scene that cannot be made).
    std::shared_ptr<uikit::ViewController> sceneForRow(const uikit::IndexPath& path) const;

private:
    void loadGroups();
    const storyboards::MenuEntry* entryAt(const uikit::IndexPath& path) const;

    std::vector<storyboards::MenuSection> sections_;
    EntrySource source_;
    std::vector<Group> groups_;
};
