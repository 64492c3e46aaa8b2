// Blocking background work and the painter: the work has a pool of its own, so a pool full of
// stalled transfers never holds up a paint; quitting ends the transfers at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/foundation/resource_reader.h"
#include "platform/foundation/run_loop.h"
#include "platform/foundation/url_connection.h"
#include "platform/uikit/detail/paint_probe.h"
#include "platform/uikit/view.h"
#include "tests/support/local_http_server.h"

namespace {

using foundation::URLConnection;
using foundation::URLLoadResult;
using foundation::URLRequest;
using Behaviour = testsupport::LocalHttpServer::Behaviour;

constexpr const char* kStalled = "/stalled";
// Far beyond the patience below: only a cancel ends these transfers in time.
constexpr double kStallSeconds = 60;
constexpr int kPatience = 10000;

class BackgroundWork : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isListening());
        server.setRoute(kStalled, {200, "text/plain", "never", Behaviour::StallBeforeHeaders});
    }
    void TearDown() override {
        foundation::dropPendingBackgroundWork();
        URLConnection::cancelAll();
        foundation::processEventsUntil(
            [] { return foundation::backgroundWorkCount() == 0 && URLConnection::activeConnectionCount() == 0; },
            kPatience);
    }

    URLRequest stalled() const { return URLRequest{server.baseURL() + kStalled, kStallSeconds, 0, 1000}; }

    // More blocking transfers than any pool has threads, each counting itself when it ends.
    void fillThePoolWithStalledTransfers() {
        const int tasks = 2 * static_cast<int>(std::max(8u, std::thread::hardware_concurrency())) + 8;
        for (int i = 0; i < tasks; ++i) {
            foundation::performInBackground([ended = ended, request = stalled()] {
                URLConnection::sendSynchronousRequest(request);
                ++*ended;
            });
        }
        // Every worker of the pool is waiting on the server.
        ASSERT_TRUE(foundation::processEventsUntil(
            [this] {
                return server.requestCount(kStalled) >= static_cast<std::size_t>(foundation::backgroundWorkerLimit());
            },
            kPatience));
    }

    testsupport::LocalHttpServer server;
    // Shared with the tasks, which may outlive a failed case.
    std::shared_ptr<std::atomic<int>> ended = std::make_shared<std::atomic<int>>(0);
};

TEST_F(BackgroundWork, APoolFullOfStalledTransfersDoesNotHoldUpAPaint) {
    fillThePoolWithStalledTransfers();
    std::optional<URLLoadResult> read;
    foundation::ResourceReader::read(stalled(), [&](URLLoadResult result) { read = std::move(result); });

    // A large rounded shape: the painter splits its fill across Qt's own pool of threads.
    uikit::View screen(uikit::Rect{0, 0, 768, 1024});
    screen.setBackgroundColor(uikit::Color::rgba(0.2, 0.4, 0.8));
    screen.setCornerRadius(24);
    auto inner = std::make_shared<uikit::View>(uikit::Rect{20, 20, 700, 900});
    inner->setBackgroundColor(uikit::Color::rgba(0.9, 0.3, 0.1, 0.7));
    inner->setCornerRadius(40);
    screen.addSubview(inner);
    ASSERT_TRUE(uikit::testing::paintOffscreen(screen, 2));
    // Had the paint waited for a thread of the pool that the transfers fill, it could only have
    // gone on once one of them had ended.
    EXPECT_EQ(ended->load(), 0);
    EXPECT_GE(foundation::backgroundWorkCount(), static_cast<std::size_t>(foundation::backgroundWorkerLimit()));
    EXPECT_FALSE(read);
}

TEST_F(BackgroundWork, QuittingEndsOutstandingTransfersAtOnce) {
    fillThePoolWithStalledTransfers();
    bool readReported = false;
    foundation::ResourceReader::read(stalled(), [&](URLLoadResult) { readReported = true; });
    ASSERT_TRUE(foundation::processEventsUntil([] { return URLConnection::activeConnectionCount() > 0; }, kPatience));

    // What the application does when its loop ends.
    foundation::dropPendingBackgroundWork();
    URLConnection::cancelAll();
    EXPECT_TRUE(foundation::waitForBackgroundWork(kPatience)) << "the running transfers ended";
    EXPECT_EQ(foundation::backgroundWorkCount(), 0u) << "nothing queued is left";
    EXPECT_EQ(ended->load(), foundation::backgroundWorkerLimit()) << "the ones that had started, and no others";
    foundation::processPendingEvents();
    EXPECT_FALSE(readReported) << "a cancelled read reports nothing";
}

TEST_F(BackgroundWork, ACancelledSynchronousRequestReportsAFailure) {
    std::optional<URLLoadResult> result;
    foundation::runInBackground([request = stalled()] { return URLConnection::sendSynchronousRequest(request); },
                                [&](URLLoadResult r) { result = std::move(r); });
    ASSERT_TRUE(foundation::processEventsUntil([&] { return server.requestCount(kStalled) == 1; }, kPatience));
    URLConnection::cancelAll();
    ASSERT_TRUE(foundation::processEventsUntil([&] { return result.has_value(); }, kPatience));
    EXPECT_FALSE(result->completed());
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->code, foundation::URLErrorCode::ConnectionFailed);
}

}  // namespace
