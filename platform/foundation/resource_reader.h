#pragma once

#include <functional>

#include "platform/foundation/url_connection.h"

namespace foundation {

// Reads a whole resource by URL without stalling the main thread: an asynchronous request on the
// main thread's event loop, within the request's time-out and size cap, and `done` gets the
// outcome there (the status, the MIME type and the body; an error when it did not complete),
// never inside this call. What `done` captures is released on the main thread, so it may hold a
// screen. A read cancelled at quit reports nothing.
class ResourceReader {
public:
    using Completion = std::function<void(URLLoadResult)>;
    static void read(URLRequest request, Completion done);
};

}  // namespace foundation
