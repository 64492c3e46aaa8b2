#pragma once

#include <memory>
#include <string>

#include "platform/uikit/label.h"
#include "platform/uikit/view.h"

namespace ui {

// A column of caption and value rows, as a details screen lists a record: the caption on the
// left in grey, the value label beside it, rows one under another from a top. The scene keeps
// the value labels as the screen's outlets; the captions are static.
class DetailsTable {
public:
    struct Style {
        double rowHeight = 21;
        double captionWidth = 120;
        double fontSize = 15;
    };
    // The phone or pad style (larger rows and type on a pad).
    static Style styleForDevice();

    DetailsTable(uikit::View& container, double left, double top, double width, Style style = styleForDevice());

    // One row: the caption (shown as given) and an empty value label, which is answered.
    std::shared_ptr<uikit::Label> addRow(const std::string& caption);
    // A row whose value label is given (a label the scene made itself).
    void addRow(const std::string& caption, const std::shared_ptr<uikit::Label>& value);
    // Leaves a gap of part of a row before the next one.
    void addGap(double fraction = 0.5);

    double nextTop() const;
    const Style& style() const;

private:
    uikit::View& container_;
    double left_, top_, width_;
    Style style_;
};

}  // namespace ui
