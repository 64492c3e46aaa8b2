#include "platform/uikit/bar_items.h"

#include <utility>

namespace uikit {

namespace {

std::string systemItemTitle(BarButtonSystemItem item) {
    switch (item) {
        case BarButtonSystemItem::Done: return "Done";
        case BarButtonSystemItem::Cancel: return "Cancel";
        case BarButtonSystemItem::Edit: return "Edit";
        case BarButtonSystemItem::Save: return "Save";
        case BarButtonSystemItem::Add: return "+";
        case BarButtonSystemItem::Action: return "Share";
        case BarButtonSystemItem::Refresh: return "\u21BB";
        case BarButtonSystemItem::Search: return "Search";
    }
    return {};
}

}  // namespace

BarButtonItem::BarButtonItem(std::string itemTitle, BarButtonItemStyle itemStyle, std::weak_ptr<Responder> itemTarget,
                             std::string itemAction)
    : title(std::move(itemTitle)), style(itemStyle), target(std::move(itemTarget)), action(std::move(itemAction)) {}

BarButtonItem::BarButtonItem(BarButtonSystemItem item, std::weak_ptr<Responder> itemTarget, std::string itemAction)
    : title(systemItemTitle(item)),
      style(item == BarButtonSystemItem::Done || item == BarButtonSystemItem::Save ? BarButtonItemStyle::Done
                                                                                   : BarButtonItemStyle::Bordered),
      systemItem(item),
      target(std::move(itemTarget)),
      action(std::move(itemAction)) {}

void BarButtonItem::tap() {
    if (!enabled || action.empty()) return;
    // The target may be gone (held weakly): then the tap does nothing.
    if (auto receiver = target.lock()) receiver->performSelector(action, nullptr);
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return leftBarButtonItems.empty() ? nullptr : leftBarButtonItems.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    leftBarButtonItems.clear();
    if (item) leftBarButtonItems.push_back(std::move(item));
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return rightBarButtonItems.empty() ? nullptr : rightBarButtonItems.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    rightBarButtonItems.clear();
    if (item) rightBarButtonItems.push_back(std::move(item));
}

TabBarItem::TabBarItem(std::string itemTitle, std::shared_ptr<Image> itemImage, int64_t itemTag)
    : title(std::move(itemTitle)), image(std::move(itemImage)), tag(itemTag) {}

void TabBarItem::setBadgeValue(std::optional<std::string> value) {
    if (value == badge_) return;
    badge_ = std::move(value);
    // Copied first: the handler may replace itself.
    if (auto handler = changed_) handler();
}

const std::optional<std::string>& TabBarItem::badgeValue() const { return badge_; }

void TabBarItem::setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

}  // namespace uikit
