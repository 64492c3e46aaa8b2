#include "platform/foundation/resource_reader.h"

#include <utility>

#include "platform/foundation/run_loop.h"

namespace foundation {

void ResourceReader::read(URLRequest request, Completion done) {
    if (!done) return;
    runInBackground([request = std::move(request)] { return URLConnection::sendSynchronousRequest(request); },
                    [done = std::move(done)](URLLoadResult result) { done(std::move(result)); });
}

}  // namespace foundation
