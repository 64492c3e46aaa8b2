#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace foundation {
namespace {

using Observation = NotificationCenter::Observation;

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    int monitorA = 0, monitorB = 0;  // stand-ins for two senders
};

TEST_F(NotificationCenterTest, DeliversByNameAndSender) {
    std::vector<std::string> seen;
    auto anySender = center.addObserver("kReachabilityChanged", nullptr, [&](const Notification& n) {
        seen.push_back("any:" + std::string(n.object == &monitorA ? "A" : "B"));
    });
    auto onlyB =
        center.addObserver("kReachabilityChanged", &monitorB, [&](const Notification&) { seen.push_back("B"); });
    auto everything = center.addObserver("", nullptr, [&](const Notification& n) { seen.push_back("all:" + n.name); });

    center.postNotification("kReachabilityChanged", &monitorA);
    center.postNotification("kReachabilityChanged", &monitorB);
    center.postNotification("other", &monitorA);
    EXPECT_EQ(seen, (std::vector<std::string>{"any:A", "all:kReachabilityChanged", "any:B", "B",
                                              "all:kReachabilityChanged", "all:other"}));
}

TEST_F(NotificationCenterTest, CarriesUserInfo) {
    Value received;
    auto token = center.addObserver("n", nullptr, [&](const Notification& n) { received = n.userInfo; });
    center.postNotification("n", nullptr, Value(Value::Dictionary{{"status", Value(1)}}));
    EXPECT_EQ(received["status"].integerOr(0), 1);
}

TEST_F(NotificationCenterTest, TokenEndsObserving) {
    int calls = 0;
    {
        auto token = center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
        EXPECT_TRUE(token.isActive());
        center.postNotification("n", nullptr);
    }
    center.postNotification("n", nullptr);
    EXPECT_EQ(calls, 1);

    auto token = center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
    Observation moved = std::move(token);
    EXPECT_FALSE(token.isActive());
    EXPECT_TRUE(moved.isActive());
    center.postNotification("n", nullptr);
    EXPECT_EQ(calls, 2);
    moved.reset();
    EXPECT_FALSE(moved.isActive());
    center.postNotification("n", nullptr);
    EXPECT_EQ(calls, 2);
}

// The callback owns state that dies with the token; removal inside the call must not free it
// under the running callback.
TEST_F(NotificationCenterTest, ObserverMayRemoveItselfInItsCallback) {
    auto token = std::make_unique<Observation>();
    auto state = std::make_shared<std::vector<int>>();
    int calls = 0;
    *token = center.addObserver("n", nullptr, [&, state](const Notification&) {
        token.reset();
        state->push_back(1);  // still alive
        ++calls;
    });
    state.reset();
    center.postNotification("n", nullptr);
    center.postNotification("n", nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, RemovedDuringAPostIsSkippedAddedDuringAPostWaitsForTheNext) {
    std::vector<std::string> seen;
    std::optional<Observation> second, late;
    auto first = center.addObserver("n", nullptr, [&](const Notification&) {
        seen.push_back("first");
        second.reset();
        if (!late) late = center.addObserver("n", nullptr, [&](const Notification&) { seen.push_back("late"); });
    });
    second = center.addObserver("n", nullptr, [&](const Notification&) { seen.push_back("second"); });
    center.postNotification("n", nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    center.postNotification("n", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(NotificationCenterLifetime, TokenMayOutliveItsCenter) {
    Observation token;
    {
        NotificationCenter local;
        token = local.addObserver("n", nullptr, [](const Notification&) {});
    }
    EXPECT_FALSE(token.isActive());
    token.reset();
}

TEST(NotificationCenterLifetime, DefaultCenterIsShared) {
    int calls = 0;
    auto token =
        NotificationCenter::defaultCenter().addObserver("zelvor.test", nullptr, [&](const Notification&) { ++calls; });
    NotificationCenter::defaultCenter().postNotification("zelvor.test", nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterThreads, PostsAndRemovalsFromManyThreads) {
    NotificationCenter center;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto token = center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
                center.postNotification("n", nullptr);
            }
        });
    }
    for (auto& t : threads) t.join();
    // Every post reaches at least the observer its own thread holds.
    EXPECT_GE(calls.load(), 800);
}

}  // namespace
}  // namespace foundation
