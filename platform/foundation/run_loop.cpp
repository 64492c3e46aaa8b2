#include "platform/foundation/run_loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace foundation {

namespace {

int delayInMilliseconds(double seconds) {
    if (!(seconds > 0.0)) return 0;  // also NaN
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(ms);
}

}  // namespace

bool isMainThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void performOnMainThread(std::function<void()> action) {
    if (!action) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        action();
        return;
    }
    // Qt may destroy the queued functor on the posting thread (whichever side drops its last
    // reference), so the action is taken out and released inside the call, on the main thread.
    auto holder = std::make_shared<std::function<void()>>(std::move(action));
    QMetaObject::invokeMethod(
        app,
        [holder] {
            std::function<void()> run = std::move(*holder);
            *holder = nullptr;
            run();
        },
        Qt::QueuedConnection);
}

void performAfterDelay(double seconds, std::function<void()> action) {
    if (!action) return;
    const int ms = delayInMilliseconds(seconds);
    auto start = [ms, action = std::move(action)]() mutable {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QTimer::singleShot(ms, Qt::PreciseTimer, app, std::move(action));
    };
    if (isMainThread())
        start();
    else
        performOnMainThread(std::move(start));
}

namespace {

// Background work has a pool of its own: Qt's global pool is the raster painter's, and work that
// waits (a transfer, a file) must never keep a paint from its threads.
constexpr int kMaximumWorkers = 4;
constexpr int kIdleWorkerMilliseconds = 5000;

QThreadPool& backgroundPool() {
    // Never destroyed: a pool torn down at exit would wait for its workers.
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setObjectName(QStringLiteral("zelvor-background"));
        made->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, kMaximumWorkers));
        made->setExpiryTimeout(kIdleWorkerMilliseconds);
        return made;
    }();
    return *pool;
}

std::atomic<std::size_t> backgroundTasks{0};

// Counts a task from its queueing until it has run or been dropped.
struct TaskToken {
    TaskToken() { ++backgroundTasks; }
    ~TaskToken() { --backgroundTasks; }
    TaskToken(const TaskToken&) = delete;
    TaskToken& operator=(const TaskToken&) = delete;
};

}  // namespace

void performInBackground(std::function<void()> work) {
    if (!work) return;
    backgroundPool().start([work = std::move(work), token = std::make_shared<TaskToken>()]() mutable {
        try {
            work();
        } catch (const std::exception& e) {
            qWarning("Background work failed: %s", e.what());
        } catch (...) {
            qWarning("Background work failed");
        }
        // Released here, on the worker, before the task counts as done.
        work = nullptr;
        token.reset();
    });
}

std::size_t backgroundWorkCount() { return backgroundTasks.load(); }

int backgroundWorkerLimit() { return backgroundPool().maxThreadCount(); }

void dropPendingBackgroundWork() { backgroundPool().clear(); }

bool waitForBackgroundWork(int milliseconds) {
    return backgroundPool().waitForDone(milliseconds < 0 ? 0 : milliseconds);
}

bool processEventsUntil(const std::function<bool()>& condition, int timeoutMs) {
    if (condition()) return true;
    if (!QCoreApplication::instance()) return condition();
    QDeadlineTimer deadline(timeoutMs < 0 ? 0 : timeoutMs);
    // The tick wakes the wait below so the deadline is seen even when no event comes.
    QTimer tick;
    tick.start(5);
    while (!condition()) {
        if (deadline.hasExpired()) return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processPendingEvents() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace foundation
