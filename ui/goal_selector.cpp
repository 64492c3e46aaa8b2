#include "ui/goal_selector.h"

#include "platform/graphics/color.h"

namespace ui {

void styleAsComputed(uikit::TextField& field, uikit::SegmentedControl* multiplier) {
    field.setEnabled(false);
    field.setBorderStyle(uikit::TextBorderStyle::None);
    field.setBackgroundColor(graphics::Color::clear());
    if (multiplier) multiplier->setEnabled(false);
}

void styleAsInput(uikit::TextField& field, uikit::SegmentedControl* multiplier) {
    field.setEnabled(true);
    field.setBorderStyle(uikit::TextBorderStyle::RoundedRect);
    field.setBackgroundColor(graphics::Color::whiteColor());
    if (multiplier) multiplier->setEnabled(true);
}

}  // namespace ui
