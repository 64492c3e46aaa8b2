#include "platform/uikit/responder.h"

#include <cstdio>
#include <cstdlib>

namespace uikit {

bool Responder::respondsToSelector(std::string_view selector) const {
    return actions_.find(selector) != actions_.end();
}

bool Responder::performSelector(std::string_view selector, Responder* sender) {
    const auto it = actions_.find(selector);
    if (it == actions_.end()) {
#ifndef NDEBUG
        // A message by a name nothing answers is a misspelling in the caller, not a choice.
        std::fprintf(stderr, "uikit: nothing answers the selector \"%.*s\"\n", static_cast<int>(selector.size()),
                     selector.data());
        std::abort();
#endif
        return false;
    }
    // A copy: the action may register or replace actions of this object while it runs.
    const Action action = it->second;
    action(sender);
    return true;
}

void Responder::registerAction(std::string selector, Action action) {
    actions_[std::move(selector)] = std::move(action);
}

}  // namespace uikit
