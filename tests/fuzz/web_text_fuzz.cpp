// Text from the update host and the settings: URL helpers (isHttpURL, hostOfURL, the update
// address builder), the response's content type, the stamp and the typed-number readers.
// Beyond the sanitizers: a host is never empty and holds no "/"; a file name reaches the
// address only percent-encoded; a stamp that passes is a real date; a mime type is lower case.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/others_refresh.h"
#include "platform/foundation/content_type.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/url_connection.h"
#include "platform/foundation/value.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool isEncodedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '%';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(256);
    const std::string text = input.ConsumeRemainingBytesAsString();

    if (const auto host = others_refresh::hostOfURL(text)) {
        check(!host->empty() && host->find('/') == std::string::npos);
        check(foundation::isHttpURL(text));
    }
    if (const auto address = others_refresh::updateResourceURL(text, name)) {
        const std::string encoded = address->substr(address->rfind("/updates/") + 9);
        for (const char c : encoded) check(isEncodedCharacter(c));
        check(encoded == others_refresh::percentEncoded(name));
    }
    (void)others_refresh::isWebLink(foundation::Value(text));

    const foundation::ContentType type = foundation::parseContentType(text);
    for (const char c : type.mimeType + type.charset) check(!(c >= 'A' && c <= 'Z'));

    const std::int32_t stamp = others_refresh::intValue(text);
    check(stamp == foundation::textIntValue(text));
    if (others_refresh::isValidStamp(stamp)) check(stamp >= 10000101 && stamp <= 99991231);

    (void)foundation::textIntegerValue(text);
    (void)foundation::textBoolValue(text);
    const double real = foundation::textDoubleValue(text);
    if (const auto whole = foundation::truncateToInt64(real)) check(!std::isnan(real));
    (void)foundation::Value(text).integerValue();
    (void)foundation::Value(text).boolValue();
    return 0;
}
