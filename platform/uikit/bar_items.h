#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/uikit/image.h"
#include "platform/uikit/responder.h"
#include "platform/uikit/view.h"

namespace uikit {

enum class BarButtonItemStyle { Plain, Bordered, Done };
enum class BarButtonSystemItem { Done, Cancel, Edit, Save, Add, Action, Refresh, Search };

struct EdgeInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// A button of a navigation bar or toolbar. Its target is held weakly.
class BarButtonItem {
public:
    BarButtonItem() = default;
    BarButtonItem(std::string title, BarButtonItemStyle style, std::weak_ptr<Responder> target, std::string action);
    BarButtonItem(BarButtonSystemItem systemItem, std::weak_ptr<Responder> target, std::string action);

    std::string title;
    std::shared_ptr<Image> image;
    std::shared_ptr<Image> landscapeImagePhone;
    EdgeInsets imageInsets;
    EdgeInsets landscapeImagePhoneInsets;
    std::set<std::string> possibleTitles;
    BarButtonItemStyle style = BarButtonItemStyle::Plain;
    std::optional<BarButtonSystemItem> systemItem;
    bool enabled = true;
    int64_t tag = 0;
    double width = 0;
    std::weak_ptr<Responder> target;
    std::string action;
    std::shared_ptr<View> customView;
    std::optional<Color> tintColor;

    // The user's tap: sends the action to the target.
    void tap();
};

// What a controller shows in the navigation bar while it is on top.
struct NavigationItem {
    std::string title;
    std::shared_ptr<View> titleView;
    std::string prompt;
    bool hidesBackButton = false;
    std::shared_ptr<BarButtonItem> backBarButtonItem;
    std::vector<std::shared_ptr<BarButtonItem>> leftBarButtonItems;
    std::vector<std::shared_ptr<BarButtonItem>> rightBarButtonItems;
    bool leftItemsSupplementBackButton = false;

    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
};

// A tab of a tab bar: icon, caption and an optional red badge.
class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::string title, std::shared_ptr<Image> image, int64_t tag);

    std::string title;
    std::shared_ptr<Image> image;
    std::shared_ptr<Image> selectedImage;
    int64_t tag = 0;
    bool enabled = true;

    void setBadgeValue(std::optional<std::string> value);
    const std::optional<std::string>& badgeValue() const;
    // Called when the badge changes, so the tab bar that shows the item can repaint.
    void setChangeHandler(std::function<void()> handler);

private:
    std::optional<std::string> badge_;
    std::function<void()> changed_;
};

}  // namespace uikit
