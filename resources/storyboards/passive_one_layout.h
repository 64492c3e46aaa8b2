#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view.h"

// The row layout shared by the scenes of the passive calculators: one line per quantity with
// caption, value field, multiplier segments and unit label in fixed columns, so that every
// screen lines up alike on a phone (320 wide) and a pad (768 wide).
namespace storyboards::passive_layout {

struct Column {
    double x = 0;
    double width = 0;
};

struct Columns {
    Column caption, field, segments, unit;
    Column wideCaption, plainField, plainUnit;  // rows without a multiplier control
    double rowHeight = 30;
    double pitch = 40;  // from one row's top to the next one's
    double top = 12;
};

const Columns& columns();
// Top of row `index` (0 is the first row under the top margin).
double rowTop(double index);
// The full width between the margins.
double contentLeft();
double contentRight();

struct ValueRow {
    std::shared_ptr<uikit::Label> caption;
    std::shared_ptr<uikit::TextField> field;
    std::shared_ptr<uikit::SegmentedControl> multiplier;
    std::shared_ptr<uikit::Label> unit;
};

// Caption, value field, multiplier segments and unit label, all added to `view`.
ValueRow addValueRow(uikit::View& view, double top, const std::string& caption, const std::string& text,
                     const std::vector<std::string>& segmentTitles, int64_t selected, const std::string& unit);
// A wide caption, a value field and a unit label (fields with a fixed unit).
ValueRow addPlainRow(uikit::View& view, double top, const std::string& caption, const std::string& text,
                     const std::string& unit);
// A caption and a segmented control across the rest of the row (goal and mode selectors).
std::shared_ptr<uikit::SegmentedControl> addSelectorRow(uikit::View& view, double top, const std::string& caption,
                                                        const std::vector<std::string>& titles, int64_t selected);
// A label across the whole row (results).
std::shared_ptr<uikit::Label> addWideLabel(uikit::View& view, double top, const std::string& text);
// A picture centred in the row band from `top`, `height` high, scaled to fit.
std::shared_ptr<uikit::ImageView> addPicture(uikit::View& view, double top, double height, const std::string& name);

}  // namespace storyboards::passive_layout
