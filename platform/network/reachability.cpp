#include "platform/network/reachability.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"

namespace network {

namespace {

// How often the interfaces are looked at when no system service reports changes by itself.
constexpr int kPollMilliseconds = 5000;
// How long a monitor must have been notifying before the system's service is loaded for it.
constexpr int kSystemServiceDelayMilliseconds = 1000;

bool isLoopbackHost(const std::string& host) {
    QString name = QString::fromStdString(host).trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']')) name = name.mid(1, name.size() - 2);
    if (name.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(name);
    return !address.isNull() && address.isLoopback();
}

// Any interface that is up, running and has an address beyond loopback and link-local.
NetworkStatus statusOfInterfaces() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& each : interfaces) {
        const auto flags = each.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : each.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (!ip.isNull() && !ip.isLoopback() && !ip.isLinkLocal()) return ReachableViaWiFi;
        }
    }
    return NotReachable;
}

}  // namespace

// The route as the system reports it, and the monitors that post its changes.
struct Reachability::Watcher {
    std::vector<Reachability*> notifying;
    std::optional<NetworkStatus> testing;
    QPointer<QTimer> poll;
    bool triedSystemService = false;
    bool serviceScheduled = false;

    static Watcher& shared() {
        static Watcher watcher;
        return watcher;
    }

    NetworkStatus route() {
        if (QNetworkInformation* info = QNetworkInformation::instance()) {
            switch (info->reachability()) {
                case QNetworkInformation::Reachability::Disconnected: return NotReachable;
                case QNetworkInformation::Reachability::Local:
                case QNetworkInformation::Reachability::Site:
                case QNetworkInformation::Reachability::Online:
                    return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? ReachableViaWWAN
                                                                                                     : ReachableViaWiFi;
                case QNetworkInformation::Reachability::Unknown: break;
            }
        }
        return statusOfInterfaces();
    }

    // The system's network service where there is one; interfaces are polled in any case.
    // Loaded once a monitor has been notifying for a while.
    void useSystemService() {
        if (triedSystemService || !QCoreApplication::instance()) return;
        triedSystemService = true;
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
        if (QNetworkInformation* info = QNetworkInformation::instance()) {
            QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, [] { shared().routeChanged(); });
            QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, [] { shared().routeChanged(); });
        }
    }

    // The system's service loads a plugin, and with it a bus client or a network library of
    // some megabytes: only for monitors that live on, never inside the call that starts one. A
    // monitor that lives a moment (a start-up refresh) is served by the interfaces alone.
    void scheduleSystemService() {
        QCoreApplication* app = QCoreApplication::instance();
        if (triedSystemService || serviceScheduled || !app) return;
        serviceScheduled = true;
        QTimer::singleShot(kSystemServiceDelayMilliseconds, app, [] {
            Watcher& watcher = shared();
            watcher.serviceScheduled = false;
            if (watcher.testing || watcher.notifying.empty()) return;
            watcher.useSystemService();
            watcher.routeChanged();
        });
    }

    void startPolling() {
        QCoreApplication* app = QCoreApplication::instance();
        if (poll || !app) return;
        poll = new QTimer(app);
        QObject::connect(poll, &QTimer::timeout, poll, [] { shared().routeChanged(); });
        poll->start(kPollMilliseconds);
    }

    void routeChanged() {
        // A copy: posting is queued, but a monitor may still stop while this runs.
        const std::vector<Reachability*> monitors = notifying;
        for (Reachability* monitor : monitors) {
            if (std::find(notifying.begin(), notifying.end(), monitor) != notifying.end())
                monitor->routeMayHaveChanged();
        }
    }
};

Reachability::Reachability(std::string hostName) : hostName_(std::move(hostName)) {}

Reachability::~Reachability() { stopNotifier(); }

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(std::string hostName) {
    return std::shared_ptr<Reachability>(new Reachability(std::move(hostName)));
}

std::shared_ptr<Reachability> Reachability::reachabilityForInternetConnection() {
    return std::shared_ptr<Reachability>(new Reachability(std::string()));
}

const std::string& Reachability::hostName() const { return hostName_; }

NetworkStatus Reachability::currentReachabilityStatus() const {
    if (injected_) return *injected_;
    Watcher& watcher = Watcher::shared();
    if (watcher.testing) return *watcher.testing;
    if (!hostName_.empty() && isLoopbackHost(hostName_)) return ReachableViaWiFi;
    return watcher.route();
}

bool Reachability::startNotifier() {
    if (notifying_) return true;
    Watcher& watcher = Watcher::shared();
    lastPosted_ = currentReachabilityStatus();
    notifying_ = true;
    watcher.notifying.push_back(this);
    if (!injected_ && !watcher.testing) {
        watcher.startPolling();
        watcher.scheduleSystemService();
    }
    return true;
}

void Reachability::stopNotifier() {
    if (!notifying_) return;
    notifying_ = false;
    auto& list = Watcher::shared().notifying;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Reachability::routeMayHaveChanged() {
    if (!notifying_) return;
    const NetworkStatus now = currentReachabilityStatus();
    if (now == lastPosted_) return;
    lastPosted_ = now;
    // On a later pass of the main loop, and only while this monitor still lives and notifies.
    std::weak_ptr<Reachability> weak = weak_from_this();
    foundation::performOnMainThread([weak] {
        const auto self = weak.lock();
        if (!self || !self->notifying_) return;
        foundation::NotificationCenter::defaultCenter().postNotification(kReachabilityChangedNotification, self.get());
    });
}

void Reachability::injectStatusForTesting(std::optional<NetworkStatus> status) {
    injected_ = status;
    if (!injected_ && !Watcher::shared().testing && notifying_) Watcher::shared().startPolling();
    routeMayHaveChanged();
}

void Reachability::setStatusForTesting(std::optional<NetworkStatus> status) {
    Watcher& watcher = Watcher::shared();
    watcher.testing = status;
    if (!status && !watcher.notifying.empty()) watcher.startPolling();
    watcher.routeChanged();
}

}  // namespace network
