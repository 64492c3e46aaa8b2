#include "platform/foundation/notification_center.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace foundation {

struct NotificationCenter::Registry {
    struct Entry {
        std::string name;
        const void* sender = nullptr;
        Callback callback;
        std::atomic<bool> active{true};
    };

    std::mutex mutex;
    std::uint64_t nextId = 1;
    // Shared so that a post in progress keeps an entry (and its callback) alive even when the
    // observer is removed while its callback runs.
    std::map<std::uint64_t, std::shared_ptr<Entry>> entries;

    void remove(std::uint64_t id) {
        std::shared_ptr<Entry> removed;
        {
            std::lock_guard lock(mutex);
            auto it = entries.find(id);
            if (it == entries.end()) return;
            it->second->active = false;
            removed = std::move(it->second);
            entries.erase(it);
        }
        // `removed` is released here, outside the lock: its callback's captures may post or
        // remove observers in their destructors.
    }
};

NotificationCenter::Observation::~Observation() { reset(); }

NotificationCenter::Observation::Observation(Observation&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
    other.id_ = 0;
}

NotificationCenter::Observation& NotificationCenter::Observation::operator=(Observation&& other) noexcept {
    if (this != &other) {
        reset();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void NotificationCenter::Observation::reset() {
    const std::uint64_t id = id_;
    id_ = 0;
    auto registry = registry_.lock();
    registry_.reset();
    if (registry && id) registry->remove(id);
}

bool NotificationCenter::Observation::isActive() const {
    auto registry = registry_.lock();
    if (!registry || !id_) return false;
    std::lock_guard lock(registry->mutex);
    return registry->entries.count(id_) != 0;
}

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<Registry>()) {}
NotificationCenter::~NotificationCenter() = default;

NotificationCenter::Observation NotificationCenter::addObserver(std::string name, const void* sender,
                                                                Callback callback) {
    if (!callback) return {};
    auto entry = std::make_shared<Registry::Entry>();
    entry->name = std::move(name);
    entry->sender = sender;
    entry->callback = std::move(callback);
    std::lock_guard lock(registry_->mutex);
    const std::uint64_t id = registry_->nextId++;
    registry_->entries.emplace(id, std::move(entry));
    return Observation(registry_, id);
}

void NotificationCenter::postNotification(const Notification& notification) {
    std::vector<std::shared_ptr<Registry::Entry>> matching;
    {
        std::lock_guard lock(registry_->mutex);
        for (const auto& [id, entry] : registry_->entries) {
            if (!entry->name.empty() && entry->name != notification.name) continue;
            if (entry->sender && entry->sender != notification.object) continue;
            matching.push_back(entry);
        }
    }
    // Observers removed by an earlier callback of this post are skipped.
    for (const auto& entry : matching)
        if (entry->active) entry->callback(notification);
}

void NotificationCenter::postNotification(std::string name, const void* sender, Value userInfo) {
    postNotification(Notification{std::move(name), sender, std::move(userInfo)});
}

}  // namespace foundation
