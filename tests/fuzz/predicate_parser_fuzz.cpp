// Predicate texts as a search screen could build them, and any other bytes: parsing answers a
// predicate or an error, never a crash, and a parsed predicate evaluates any record safely.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/predicate.h"

namespace {

// Arguments for the directives the text holds, so that well-formed texts parse; a trailing
// byte decides whether one argument too many or too few is given.
std::vector<foundation::PredicateArgument> argumentsFor(std::string_view text) {
    std::vector<foundation::PredicateArgument> arguments;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == 'd') arguments.emplace_back(static_cast<std::int64_t>(i) - 7);
        if (text[i + 1] == '@') arguments.emplace_back(std::string(text.substr(0, i % 5)));
    }
    if (!text.empty() && text.back() == '+') arguments.emplace_back(1);
    if (!text.empty() && text.back() == '-' && !arguments.empty()) arguments.pop_back();
    return arguments;
}

const foundation::Value::Array& records() {
    using foundation::Value;
    static const Value::Array kRecords{
        Value(Value::Dictionary{{"struct", "npn"}, {"freq", 3e8}, {"tj", 150}, {"cap", 2.2e-9}}),
        Value(Value::Dictionary{{"struct", 1}, {"powerd", 0}, {"material", "Si"}}),
        Value(Value::Dictionary{}),
        Value("not a record"),
    };
    return kRecords;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = foundation::Predicate::parse(text, argumentsFor(text));
    if (parsed) {
        (void)parsed.predicate->matchingIndices(records());
    } else if (parsed.error.position > size || parsed.error.reason.empty()) {
        __builtin_trap();  // an error must say where and why
    }
    return 0;
}
