#include "platform/uikit/control.h"

#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/uikit/detail/native_view.h"

namespace uikit {

void Control::addTarget(const std::shared_ptr<Responder>& target, std::string selector, ControlEvent event) {
    if (target && !target->respondsToSelector(selector)) {
        throw UnknownSelectorError("the target of " + describe() + " does not answer \"" + selector + "\"");
    }
    targets_.push_back({target, std::move(selector), {}, event});
}

std::string Control::describe() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = std::string("a ") + (status == 0 && readable ? readable.get() : mangled);
    if (tag() != 0) text += " tagged " + std::to_string(tag());
    return text;
}

void Control::addTarget(Action action, ControlEvent event) {
    if (action) {
        targets_.push_back({{}, {}, std::move(action), event});
    }
}

void Control::removeAllTargets() { targets_.clear(); }

void Control::sendActionsForControlEvents(ControlEvent event) {
    // A copy: an action may add or remove targets, or release this control's owner.
    const auto keep = sharedAs<Control>();
    const std::vector<Target> targets = targets_;
    for (const Target& t : targets) {
        if ((static_cast<unsigned>(t.event) & static_cast<unsigned>(event)) == 0) {
            continue;
        }
        if (t.action) {
            t.action(this);
        } else if (auto target = t.target.lock()) {
            target->performSelector(t.selector, this);
        }
    }
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (QWidget* w = native().widget()) {
        w->setEnabled(enabled);
        w->update();
    }
}

bool Control::isEnabled() const { return enabled_; }

void Control::setSelected(bool selected) {
    selected_ = selected;
    setNeedsDisplay();
}

bool Control::isSelected() const { return selected_; }

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsDisplay();
}

bool Control::isHighlighted() const { return highlighted_; }

}  // namespace uikit
