#include "platform/foundation/resource_reader.h"

#include <memory>
#include <utility>

#include "platform/foundation/run_loop.h"

namespace foundation {

namespace {

// Gathers one read on the main thread's event loop; the connection holds it until the end.
class WholeRead : public URLConnectionDelegate {
public:
    explicit WholeRead(ResourceReader::Completion done) : done_(std::move(done)) {}

    void connectionDidReceiveResponse(URLConnection&, const URLResponse& response) override {
        result_.response = response;
    }
    void connectionDidReceiveData(URLConnection&, std::string_view data) override { result_.body.append(data); }
    void connectionDidFinishLoading(URLConnection&) override { finish(); }
    void connectionDidFailWithError(URLConnection&, const URLError& error) override {
        result_.error = error;
        finish();
    }

private:
    void finish() {
        if (!done_) return;
        const ResourceReader::Completion done = std::move(done_);
        done_ = nullptr;
        done(std::move(result_));
    }

    ResourceReader::Completion done_;
    URLLoadResult result_;
};

}  // namespace

void ResourceReader::read(URLRequest request, Completion done) {
    if (!done) return;
    // An asynchronous request of the main thread: nothing waits on a worker, and the request's
    // time-out and size cap apply as they do to any connection. Its outcome, a failure to start
    // included, comes from the event loop, never inside this call.
    auto start = [request = std::move(request), done = std::move(done)]() mutable {
        URLConnection::connectionWithRequest(std::move(request), std::make_shared<WholeRead>(std::move(done)));
    };
    if (isMainThread()) {
        start();
    } else {
        performOnMainThread(std::move(start));
    }
}

}  // namespace foundation
