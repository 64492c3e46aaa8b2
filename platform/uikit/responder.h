#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace uikit {

// Base of views and view controllers. Carries the named actions ("keyboardClose:") that
// storyboards connect controls to, so a message can be sent by name and forwarded.
class Responder : public std::enable_shared_from_this<Responder> {
public:
    using Action = std::function<void(Responder* sender)>;

    Responder() = default;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    virtual ~Responder() = default;

    virtual bool respondsToSelector(std::string_view selector) const;
    // Sends the named action to this object. A name nothing answers stops a debug build;
    // a release build returns false.
    virtual bool performSelector(std::string_view selector, Responder* sender);

    // shared_from_this() cast to the caller's type; null when not owned by a shared_ptr.
    template <class T>
    std::shared_ptr<T> sharedAs() {
        auto self = weak_from_this().lock();
        return std::dynamic_pointer_cast<T>(self);
    }

protected:
    void registerAction(std::string selector, Action action);

private:
    std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace uikit
