#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace foundation {

// The main run loop is the Qt event loop of the application object's thread.

// True on the application object's thread (and anywhere when there is none yet).
bool isMainThread();

// Runs `action` once on the main thread after `seconds` (negative or NaN: as soon as possible).
// Callable from any thread.
void performAfterDelay(double seconds, std::function<void()> action);

// Queues `action` to the main thread; it runs on a later pass of the event loop even when the
// caller is the main thread. Without an application object it runs at once.
void performOnMainThread(std::function<void()> action);

// Runs `work` on a worker of the application's background pool: a few threads of its own, never
// Qt's global pool (the painter's), so work that waits never holds up a paint.
void performInBackground(std::function<void()> work);
// Background work queued or running.
std::size_t backgroundWorkCount();
// How many workers the pool runs at once.
int backgroundWorkerLimit();
// Drops the background work that has not started (quitting); running work goes on.
void dropPendingBackgroundWork();
// Waits up to `milliseconds` for the running work to end; true when nothing is left.
bool waitForBackgroundWork(int milliseconds);

// Runs `work` on a worker thread and hands its result to `done` on the main thread. What
// `done` captures is released on the main thread (it may hold the last reference to a screen);
// what `work` captures is released on the worker, so it should hold plain data only. An
// exception thrown by `work` is caught and logged, and `done` is not called.
template <class Work, class Done>
void runInBackground(Work work, Done done) {
    using Result = std::invoke_result_t<Work&>;
    struct State {
        Work work;
        std::shared_ptr<Done> done;
    };
    auto state = std::make_shared<State>(State{std::move(work), std::make_shared<Done>(std::move(done))});
    performInBackground([state] {
        std::shared_ptr<Done> finish = std::move(state->done);
        try {
            if constexpr (std::is_void_v<Result>) {
                state->work();
                performOnMainThread([finish = std::move(finish)] { (*finish)(); });
            } else {
                auto result = std::make_shared<Result>(state->work());
                performOnMainThread([finish = std::move(finish), result] { (*finish)(std::move(*result)); });
            }
        } catch (...) {
            // `done` is still released on the main thread; the pool logs the failure.
            if (finish) performOnMainThread([finish = std::move(finish)] {});
            throw;
        }
    });
}

// For tests: handles events on the calling (main) thread until `condition` holds or
// `timeoutMs` has passed; answers the condition's last value.
bool processEventsUntil(const std::function<bool()>& condition, int timeoutMs);
// Handles the events that are waiting now, once.
void processPendingEvents();

}  // namespace foundation
