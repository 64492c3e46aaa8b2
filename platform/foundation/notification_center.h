#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/foundation/value.h"

namespace foundation {

struct Notification {
    std::string name;
    const void* object = nullptr;  // the sender
    Value userInfo;
};

// Delivers notifications synchronously, on the posting thread, to the observers registered at
// the moment of posting.
class NotificationCenter {
    struct Registry;

public:
    // Observing lasts as long as this token; destroying or resetting it stops it, also from
    // inside the observer's own callback.
    class Observation {
    public:
        Observation() = default;
        ~Observation();
        Observation(Observation&& other) noexcept;
        Observation& operator=(Observation&& other) noexcept;
        Observation(const Observation&) = delete;
        Observation& operator=(const Observation&) = delete;

        void reset();
        bool isActive() const;

    private:
        friend class NotificationCenter;
        Observation(std::weak_ptr<Registry> registry, std::uint64_t id) : registry_(std::move(registry)), id_(id) {}
        std::weak_ptr<Registry> registry_;
        std::uint64_t id_ = 0;
    };

    using Callback = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // An empty name observes every name; a null sender observes every sender.
    [[nodiscard]] Observation addObserver(std::string name, const void* sender, Callback callback);

    void postNotification(const Notification& notification);
    void postNotification(std::string name, const void* sender, Value userInfo = {});

private:
    std::shared_ptr<Registry> registry_;
};

}  // namespace foundation
