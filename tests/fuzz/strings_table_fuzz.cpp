// ".strings" tables as the bundle ships them, from any bytes. Beyond the sanitizers: every key
// and value read is valid UTF-8, and a table that reads is read the same way twice.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/strings_table.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = foundation::parseStringsTable(text);
    if (!table) return 0;
    for (const auto& [key, value] : *table) check(foundation::isValidUtf8(key) && foundation::isValidUtf8(value));
    check(foundation::parseStringsTable(text) == table);
    return 0;
}
