#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

enum class ControlEvent : unsigned {
    TouchDown = 1 << 0,
    TouchUpInside = 1 << 6,
    ValueChanged = 1 << 12,
    EditingDidBegin = 1 << 16,
    EditingChanged = 1 << 17,
    EditingDidEnd = 1 << 18,
    EditingDidEndOnExit = 1 << 19,
};

enum class ControlState { Normal, Highlighted, Disabled, Selected };

// A connection to a selector the target does not answer: a scene that makes one is broken.
class UnknownSelectorError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A view that sends actions. Targets are held weakly, as on the platform; an action names a
// selector the target answers through Responder::performSelector, or is a plain callback.
class Control : public View {
public:
    using View::View;

    // Throws UnknownSelectorError when the target does not answer the selector.
    void addTarget(const std::shared_ptr<Responder>& target, std::string selector, ControlEvent event);
    void addTarget(Action action, ControlEvent event);
    void removeAllTargets();
    // Fires the actions registered for the event, in the order they were added. Setting a value
    // from code never calls this; user input and tests do.
    void sendActionsForControlEvents(ControlEvent event);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    void setSelected(bool selected);
    bool isSelected() const;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;

    // "a SegmentedControl tagged 3", for messages about this control.
    std::string describe() const;

private:
    struct Target {
        std::weak_ptr<Responder> target;
        std::string selector;
        Action action;
        ControlEvent event;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace uikit
