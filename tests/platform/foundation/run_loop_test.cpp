#include "platform/foundation/run_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace foundation {
namespace {

constexpr int kPatience = 10000;  // ms; only reached when something is broken

// Records the thread on which the last reference to it goes.
struct ReleaseProbe {
    ReleaseProbe(std::atomic<bool>* r, std::thread::id* t) : released(r), thread(t) {}
    ReleaseProbe(const ReleaseProbe&) = delete;
    ReleaseProbe& operator=(const ReleaseProbe&) = delete;
    std::atomic<bool>* released;
    std::thread::id* thread;
    ~ReleaseProbe() {
        *thread = std::this_thread::get_id();
        *released = true;
    }
};

TEST(RunLoop, MainThreadCallsAreQueuedEvenFromTheMainThread) {
    std::vector<int> order;
    performOnMainThread([&] { order.push_back(1); });
    performOnMainThread([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(processEventsUntil([&] { return order.size() == 2; }, kPatience));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(RunLoop, WorkerThreadsReachTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        performOnMainThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    worker.join();
    ASSERT_TRUE(processEventsUntil([&] { return ran.load(); }, kPatience));
    EXPECT_EQ(ranOn, mainThread);
}

TEST(RunLoop, DelayedPerformWaitsAtLeastItsDelay) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point firedAt;
    bool fired = false;
    performAfterDelay(0.05, [&] {
        firedAt = std::chrono::steady_clock::now();
        fired = true;
    });
    processPendingEvents();
    ASSERT_TRUE(processEventsUntil([&] { return fired; }, kPatience));
    EXPECT_GE(firedAt - start, std::chrono::milliseconds(50));
}

TEST(RunLoop, DelayedPerformsFireInOrderOfTheirTimes) {
    std::vector<int> order;
    performAfterDelay(0.06, [&] { order.push_back(3); });
    performAfterDelay(0.0, [&] { order.push_back(1); });
    performAfterDelay(0.03, [&] { order.push_back(2); });
    performAfterDelay(std::nan(""), [&] { order.push_back(1); });
    ASSERT_TRUE(processEventsUntil([&] { return order.size() == 4; }, kPatience));
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2, 3}));
}

TEST(RunLoop, DelayedPerformFromAWorkerRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> fired{false};
    std::thread::id firedOn;
    std::thread worker([&] {
        performAfterDelay(0.01, [&] {
            firedOn = std::this_thread::get_id();
            fired = true;
        });
    });
    worker.join();
    ASSERT_TRUE(processEventsUntil([&] { return fired.load(); }, kPatience));
    EXPECT_EQ(firedOn, mainThread);
}

TEST(RunLoop, BackgroundWorkHandsItsResultToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workedOn, doneOn, releasedOn;
    std::atomic<bool> released{false};
    std::unique_ptr<int> result;
    auto probe = std::make_shared<ReleaseProbe>(&released, &releasedOn);
    runInBackground(
        [&workedOn] {
            workedOn = std::this_thread::get_id();
            return std::make_unique<int>(42);  // a result that can only move
        },
        [&, probe = std::move(probe)](std::unique_ptr<int> value) {
            doneOn = std::this_thread::get_id();
            result = std::move(value);
        });
    ASSERT_TRUE(processEventsUntil([&] { return result && released; }, kPatience));
    EXPECT_EQ(*result, 42);
    EXPECT_NE(workedOn, mainThread);
    EXPECT_EQ(doneOn, mainThread);
    EXPECT_EQ(releasedOn, mainThread);  // what `done` holds goes on the main thread
}

TEST(RunLoop, FailedBackgroundWorkSkipsDoneAndStillReleasesItOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id releasedOn;
    std::atomic<bool> released{false};
    bool doneCalled = false;
    auto probe = std::make_shared<ReleaseProbe>(&released, &releasedOn);
    runInBackground([]() -> int { throw std::runtime_error("read failed"); },
                    [&, probe = std::move(probe)](int) { doneCalled = true; });
    ASSERT_TRUE(processEventsUntil([&] { return released.load(); }, kPatience));
    EXPECT_FALSE(doneCalled);
    EXPECT_EQ(releasedOn, mainThread);
}

TEST(RunLoop, VoidBackgroundWork) {
    std::atomic<int> steps{0};
    bool done = false;
    runInBackground([&] { ++steps; }, [&] { done = steps == 1; });
    EXPECT_TRUE(processEventsUntil([&] { return done; }, kPatience));
}

TEST(RunLoop, ProcessEventsUntilGivesUpAtItsTimeOut) {
    EXPECT_FALSE(processEventsUntil([] { return false; }, 20));
    EXPECT_TRUE(processEventsUntil([] { return true; }, 0));
}

}  // namespace
}  // namespace foundation
