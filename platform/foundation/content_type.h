#pragma once

#include <string>
#include <string_view>

namespace foundation {

// A Content-Type header as a server sent it: the media type lower case without its
// parameters ("Image/PNG; q=1" -> "image/png"), and the charset parameter lower case with any
// quotes taken off (empty when there is none).
struct ContentType {
    std::string mimeType;
    std::string charset;
};
ContentType parseContentType(std::string_view header);

}  // namespace foundation
