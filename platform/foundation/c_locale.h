#pragma once

#include <locale.h>

namespace foundation {

// Switches the calling thread to the "C" locale while it lives. The application's locale
// (set by the GUI library at start) must not turn "1.5" into "1,5" in files and formatted text.
class ScopedCLocale {
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_ = nullptr;
};

}  // namespace foundation
