#include "platform/network/reachability.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "tests/support/test_home.h"

namespace network {
namespace {

// Collects the change notifications, by sender; the real route never answers here.
class ReachabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reachability::setStatusForTesting(NotReachable);
        observation_ = foundation::NotificationCenter::defaultCenter().addObserver(
            kReachabilityChangedNotification, nullptr,
            [this](const foundation::Notification& n) { senders_.push_back(n.object); });
    }
    void TearDown() override {
        observation_.reset();
        Reachability::setStatusForTesting(std::nullopt);
    }

    // Lets queued posts arrive.
    static void settle() { testsupport::runEventLoopFor(30); }

    std::vector<const void*> senders_;
    foundation::NotificationCenter::Observation observation_;
};

TEST_F(ReachabilityTest, AChangePostsOnALaterPassWithTheMonitorAsSender) {
    const auto host = Reachability::reachabilityWithHostName("updates.zelvor.example");
    const auto internet = Reachability::reachabilityForInternetConnection();
    ASSERT_TRUE(host->startNotifier());
    ASSERT_TRUE(internet->startNotifier());
    EXPECT_EQ(host->hostName(), "updates.zelvor.example");
    EXPECT_EQ(internet->hostName(), "");

    host->injectStatusForTesting(ReachableViaWiFi);
    EXPECT_EQ(host->currentReachabilityStatus(), ReachableViaWiFi);
    EXPECT_EQ(internet->currentReachabilityStatus(), NotReachable);
    EXPECT_TRUE(senders_.empty()) << "posted from inside the change";
    settle();
    EXPECT_EQ(senders_, std::vector<const void*>{host.get()});
}

TEST_F(ReachabilityTest, TheSameStatusAgainPostsNothing) {
    const auto host = Reachability::reachabilityWithHostName("updates.zelvor.example");
    host->startNotifier();
    host->injectStatusForTesting(NotReachable);
    settle();
    EXPECT_TRUE(senders_.empty());
    host->injectStatusForTesting(ReachableViaWWAN);
    host->injectStatusForTesting(ReachableViaWWAN);
    settle();
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(ReachabilityTest, TheSharedStatusReachesEveryMonitorWithoutItsOwn) {
    const auto a = Reachability::reachabilityWithHostName("updates.zelvor.example");
    const auto b = Reachability::reachabilityForInternetConnection();
    const auto own = Reachability::reachabilityForInternetConnection();
    for (const auto& m : {a, b, own}) m->startNotifier();
    own->injectStatusForTesting(ReachableViaWWAN);
    settle();
    senders_.clear();

    Reachability::setStatusForTesting(ReachableViaWiFi);
    EXPECT_EQ(a->currentReachabilityStatus(), ReachableViaWiFi);
    EXPECT_EQ(b->currentReachabilityStatus(), ReachableViaWiFi);
    EXPECT_EQ(own->currentReachabilityStatus(), ReachableViaWWAN);
    settle();
    EXPECT_EQ(senders_, (std::vector<const void*>{a.get(), b.get()}));
}

TEST_F(ReachabilityTest, AMonitorThatDoesNotNotifyPostsNothing) {
    const auto idle = Reachability::reachabilityWithHostName("updates.zelvor.example");
    idle->injectStatusForTesting(ReachableViaWiFi);
    settle();
    EXPECT_TRUE(senders_.empty());

    const auto stopped = Reachability::reachabilityWithHostName("updates.zelvor.example");
    stopped->startNotifier();
    stopped->stopNotifier();
    stopped->injectStatusForTesting(ReachableViaWiFi);
    settle();
    EXPECT_TRUE(senders_.empty());
}

TEST_F(ReachabilityTest, AReleasedMonitorDropsItsQueuedPost) {
    auto host = Reachability::reachabilityWithHostName("updates.zelvor.example");
    host->startNotifier();
    host->injectStatusForTesting(ReachableViaWiFi);  // queued
    host.reset();
    settle();
    EXPECT_TRUE(senders_.empty());
}

TEST_F(ReachabilityTest, AStopAfterTheChangeDropsTheQueuedPost) {
    const auto host = Reachability::reachabilityWithHostName("updates.zelvor.example");
    host->startNotifier();
    host->injectStatusForTesting(ReachableViaWiFi);
    host->stopNotifier();
    settle();
    EXPECT_TRUE(senders_.empty());
}

// Without any status fixed, the loopback host is reachable whatever the machine's network.
TEST(ReachabilityRoute, LoopbackHostsAreAlwaysReachable) {
    Reachability::setStatusForTesting(std::nullopt);
    for (const char* host : {"127.0.0.1", "localhost", "LOCALHOST", "::1", "[::1]", "127.1.2.3"}) {
        EXPECT_EQ(Reachability::reachabilityWithHostName(host)->currentReachabilityStatus(), ReachableViaWiFi) << host;
    }
    const NetworkStatus route = Reachability::reachabilityForInternetConnection()->currentReachabilityStatus();
    EXPECT_TRUE(route == NotReachable || route == ReachableViaWiFi || route == ReachableViaWWAN);
}

}  // namespace
}  // namespace network
