#pragma once

#include <memory>
#include <optional>
#include <string>

namespace network {

enum NetworkStatus : int {
    NotReachable = 0,
    ReachableViaWiFi = 1,  // on a desktop: any working network route
    ReachableViaWWAN = 2,  // a cellular connection
};

// Posted through foundation::NotificationCenter::defaultCenter() on the main loop, with the
// monitor whose status changed as the sender.
inline constexpr const char* kReachabilityChangedNotification = "kNetworkReachabilityChangedNotification";

// Watches the route to a host, or the general internet route. The host is not looked up: a
// loopback host is always reachable, any other host as far as a working route exists. Make,
// start and use monitors on the main thread.
class Reachability : public std::enable_shared_from_this<Reachability> {
public:
    static std::shared_ptr<Reachability> reachabilityWithHostName(std::string hostName);
    static std::shared_ptr<Reachability> reachabilityForInternetConnection();

    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    // From now on, each change of the status posts the change notification. A released or
    // stopped monitor posts nothing more, also none that was still queued.
    bool startNotifier();
    void stopNotifier();
    NetworkStatus currentReachabilityStatus() const;
    // Empty for the general route.
    const std::string& hostName() const;

    // Tests: a status for this monitor, or (the static one) for every monitor that has none of
    // its own; nullopt returns to the real route. A change posts as a real one does. With the
    // status of every monitor fixed, the real route is never looked at.
    void injectStatusForTesting(std::optional<NetworkStatus> status);
    static void setStatusForTesting(std::optional<NetworkStatus> status);

private:
    struct Watcher;
    explicit Reachability(std::string hostName);
    void routeMayHaveChanged();

    std::string hostName_;
    bool notifying_ = false;
    std::optional<NetworkStatus> injected_;
    NetworkStatus lastPosted_ = NotReachable;
};

}  // namespace network
