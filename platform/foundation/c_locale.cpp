#include "platform/foundation/c_locale.h"

namespace foundation {

namespace {

locale_t cLocale() {
    // Made once and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

ScopedCLocale::ScopedCLocale() {
    if (locale_t c = cLocale()) previous_ = uselocale(c);
}

ScopedCLocale::~ScopedCLocale() {
    if (previous_) uselocale(previous_);
}

}  // namespace foundation
