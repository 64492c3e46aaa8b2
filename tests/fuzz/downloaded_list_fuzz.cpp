// A body from the update host through the steps the refresh applies: the property-list parse,
// the shape check and the merge. Beyond the sanitizers: a list that passes can be stored, its
// merge can be stored and reads back the same, and the merge keeps the section keys' form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/others_refresh.h"
#include "shell/qrtx_others_list.h"
#include "platform/foundation/property_list.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const others_refresh::DownloadedList checked = others_refresh::checkDownloadedList(body);
    check(checked.list.has_value() == checked.problem.empty());
    if (!checked.list) return 0;
    check(others_refresh::hasListShape(foundation::Value(*checked.list)));

    const foundation::Value::Dictionary merged = others_refresh::mergeDownloadedList(
        *checked.list, [](const std::string& name) { return static_cast<std::int64_t>(name.size() % 3) - 1; });
    const auto sections = others_list::sortedSectionKeys(merged);
    for (const std::string& key : sections) check(key.size() == 4);
    (void)others_list::countNew(merged, sections);

    const auto xml = foundation::PropertyList::toXml(foundation::Value(merged));
    check(xml.has_value());
    const auto back = foundation::PropertyList::fromBytes(*xml);
    check(merged.empty() ? !back || back->isDictionary() : back && *back == foundation::Value(merged));
    return 0;
}
