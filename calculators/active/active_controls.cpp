#include "calculators/active/active_controls.h"

#include "platform/graphics/color.h"

namespace active {

void markOutOfRange(uikit::TextField& field, bool outOfRange) {
    field.setTextColor(outOfRange ? graphics::Color::redColor() : graphics::Color::black());
}

}  // namespace active
