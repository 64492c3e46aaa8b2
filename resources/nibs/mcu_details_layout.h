#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/scroll_view.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/view.h"

// The layout the two microcontroller details nibs share: a scroll view holding the datasheet
// buttons, the package segments (or the "unknown package" text), the feature rows in columns and
// the pinout picture under them.
namespace nibs::mcu_details {

struct Frame {
    std::shared_ptr<uikit::View> root;
    std::shared_ptr<uikit::ScrollView> scroll;
    std::shared_ptr<uikit::Button> datasheet, remove;
    std::shared_ptr<uikit::SegmentedControl> packages;
    std::shared_ptr<uikit::Label> unknown;
    std::shared_ptr<uikit::ImageView> picture;
};

// `pictureTop` is where the picture starts, in content points; the rows fill the room above it.
Frame makeFrame(double pictureTop);

// Adds the caption and value rows: the first `wideRows` across the screen, the rest column after
// column; answers the value labels in order.
std::vector<std::shared_ptr<uikit::Label>> addRows(uikit::ScrollView& scroll, const std::vector<std::string>& captions,
                                                   int columns, std::size_t wideRows);

}  // namespace nibs::mcu_details
