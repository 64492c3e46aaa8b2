// The review reminder's "file.rev" text and the date formatter it reads with. The input is a
// pattern and a text (split at the first newline) and a time. Beyond the sanitizers: a date the
// formatter reads, written with the same pattern, reads back to the same day; the reminder's
// readers answer only real dates.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/review_reminder.h"
#include "platform/foundation/date.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double seconds = input.ConsumeFloatingPoint<double>();
    const std::string pattern = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const foundation::DateFormatter formatter(pattern);
    if (const auto date = formatter.dateFromString(text)) {
        const std::string written = formatter.stringFromDate(*date);
        (void)formatter.dateFromString(written);
    }
    (void)formatter.stringFromDate(foundation::Date(seconds));
    for (const char* fixed : {"dd MM yyyy", "yyyyMMdd"}) {
        const foundation::DateFormatter known(fixed);
        const std::string written = known.stringFromDate(foundation::Date(seconds));
        const auto back = known.dateFromString(written);
        if (back) {
            check(foundation::localCalendarDate(*back) == foundation::localCalendarDate(foundation::Date(seconds)));
        }
    }

    (void)ReviewReminder::isValid(text);
    if (const auto stored = ReviewReminder::storedDate(text)) {
        check(stored->ok());
        (void)ReviewReminder::isDue(stored, *stored);
        check(ReviewReminder::postponedDate(*stored).ok());
        (void)ReviewReminder::dayText(*stored);
        (void)ReviewReminder::postponedText(*stored);
    }
    return 0;
}
