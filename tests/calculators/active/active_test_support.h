#pragma once

// What the tests of all active-circuit screens share: the controls of a scene, found in its
// view, to drive every one of them.

#include <memory>
#include <vector>

#include "platform/uikit/view.h"

namespace active_test {

// Every view of type T under `root`, depth first in subview order.
template <class T>
std::vector<std::shared_ptr<T>> controlsOf(const std::shared_ptr<uikit::View>& root) {
    std::vector<std::shared_ptr<T>> found;
    std::vector<std::shared_ptr<uikit::View>> pending{root};
    while (!pending.empty()) {
        auto view = pending.back();
        pending.pop_back();
        if (!view) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(view)) found.push_back(typed);
        const auto& subviews = view->subviews();
        pending.insert(pending.end(), subviews.rbegin(), subviews.rend());
    }
    return found;
}

}  // namespace active_test
