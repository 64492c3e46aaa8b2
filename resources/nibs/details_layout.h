#pragma once

#include <memory>
#include <string>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view.h"
#include "ui/details_table.h"

// The common layout of the part details nibs: a head with the symbol, the package picture and
// caption and, where a family has them, the three pin numbers; under it the caption and value
// rows. Sizes follow the device (phone or pad).
namespace nibs::details {

struct Head {
    std::shared_ptr<uikit::ImageView> symbol;
    std::shared_ptr<uikit::Label> symbolCaption;  // under the symbol (channel text)
    std::shared_ptr<uikit::ImageView> package;
    std::shared_ptr<uikit::Label> packageCaption;  // in the package box, whose origin it is laid from
};

// The nib's root view, white, the screen's size below the bars.
std::shared_ptr<uikit::View> makeView();
Head addHead(uikit::View& view);
// The three pin rows beside the package box; the value labels are given.
void addPins(uikit::View& view, const char* const captions[3], const std::shared_ptr<uikit::Label> (&labels)[3]);
// The rows under the head.
ui::DetailsTable rowsBelowHead(uikit::View& view);

}  // namespace nibs::details
