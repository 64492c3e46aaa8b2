#include "resources/storyboards/passive_one_layout.h"

#include "platform/uikit/image.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/pad.h"

namespace storyboards::passive_layout {

namespace {

Columns phoneColumns() {
    Columns c;
    c.caption = {10, 40};
    c.field = {54, 82};
    c.segments = {142, 132};
    c.unit = {280, 36};
    c.wideCaption = {10, 150};
    c.plainField = {164, 100};
    c.plainUnit = {270, 46};
    c.rowHeight = 30;
    c.pitch = 40;
    c.top = 12;
    return c;
}

Columns padColumns() {
    Columns c;
    c.caption = {40, 130};
    c.field = {180, 200};
    c.segments = {394, 260};
    c.unit = {668, 80};
    c.wideCaption = {40, 320};
    c.plainField = {370, 220};
    c.plainUnit = {600, 128};
    c.rowHeight = 32;
    c.pitch = 54;
    c.top = 24;
    return c;
}

uikit::Rect inRow(const Column& column, double top, double height) { return {column.x, top, column.width, height}; }

}  // namespace

const Columns& columns() {
    static const Columns phone = phoneColumns();
    static const Columns pad = padColumns();
    return ui::isPad() ? pad : phone;
}

double rowTop(double index) { return columns().top + index * columns().pitch; }

double contentLeft() { return columns().caption.x; }

double contentRight() { return columns().unit.x + columns().unit.width; }

ValueRow addValueRow(uikit::View& view, double top, const std::string& caption, const std::string& text,
                     const std::vector<std::string>& segmentTitles, int64_t selected, const std::string& unit) {
    const Columns& c = columns();
    ValueRow row;
    row.caption = kit::makeCaption(inRow(c.caption, top, c.rowHeight), caption);
    row.field = kit::makeValueField(inRow(c.field, top, c.rowHeight), text);
    row.multiplier = kit::makeSegments(inRow(c.segments, top, c.rowHeight), segmentTitles, selected);
    row.unit = kit::makeUnitLabel(inRow(c.unit, top, c.rowHeight), unit);
    view.addSubview(row.caption);
    view.addSubview(row.field);
    view.addSubview(row.multiplier);
    view.addSubview(row.unit);
    return row;
}

ValueRow addPlainRow(uikit::View& view, double top, const std::string& caption, const std::string& text,
                     const std::string& unit) {
    const Columns& c = columns();
    ValueRow row;
    row.caption = kit::makeCaption(inRow(c.wideCaption, top, c.rowHeight), caption);
    row.field = kit::makeValueField(inRow(c.plainField, top, c.rowHeight), text);
    row.unit = kit::makeUnitLabel(inRow(c.plainUnit, top, c.rowHeight), unit);
    view.addSubview(row.caption);
    view.addSubview(row.field);
    view.addSubview(row.unit);
    return row;
}

std::shared_ptr<uikit::SegmentedControl> addSelectorRow(uikit::View& view, double top, const std::string& caption,
                                                        const std::vector<std::string>& titles, int64_t selected) {
    const Columns& c = columns();
    const double right = contentRight();
    double left = contentLeft();
    if (!caption.empty()) {
        const Column captionColumn{c.caption.x, c.field.x + c.field.width - c.caption.x};
        view.addSubview(kit::makeCaption(inRow(captionColumn, top, c.rowHeight), caption));
        left = c.segments.x;
    }
    auto selector = kit::makeSegments({left, top, right - left, c.rowHeight}, titles, selected);
    view.addSubview(selector);
    return selector;
}

std::shared_ptr<uikit::Label> addWideLabel(uikit::View& view, double top, const std::string& text) {
    const double left = contentLeft();
    auto label = kit::makeUnitLabel({left, top, contentRight() - left, columns().rowHeight}, text);
    view.addSubview(label);
    return label;
}

std::shared_ptr<uikit::ImageView> addPicture(uikit::View& view, double top, double height, const std::string& name) {
    const double left = contentLeft();
    auto picture = std::make_shared<uikit::ImageView>(uikit::Rect{left, top, contentRight() - left, height});
    picture->setImage(uikit::Image::imageNamed(name));
    picture->setContentMode(uikit::ContentMode::ScaleAspectFit);
    view.addSubview(picture);
    return picture;
}

}  // namespace storyboards::passive_layout
