#pragma once

#include <functional>
#include <memory>

#include "platform/uikit/view.h"

namespace uikit {

// The keys a modal panel answers.
enum class KeyCommand { Return, Escape, Up, Down, Left, Right };

// Returns whether the handler took the key.
using KeyCommandHandler = std::function<bool(KeyCommand)>;

// While `owner` is in the key window and not hidden, it is modal over the whole window: the keys
// above go to `handler` (the latest registration first), no key press reaches what lies behind,
// and a mouse press outside the owner (on the tab bar, say) is swallowed. The registration ends
// with the owner.
void makeModal(const std::shared_ptr<View>& owner, KeyCommandHandler handler);

// Whether a view made modal is on screen now.
bool modalViewOnScreen();

}  // namespace uikit
