#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/outlet.h"
#include "platform/uikit/view.h"
#include "platform/uikit/view_controller.h"
#include "ui/details_table.h"

// The common layout of the part details nibs: a head with the symbol, the package picture and
// caption and, where a family has them, the three pin numbers; under it the caption and value
// rows. Sizes follow the device (phone or pad).
namespace nibs::details {

// A pad keeps a phone page in the calculators' centred column, 1.8 times the phone's: places and
// pictures grow with the column, rows and texts a little less, as the calculators' do. On a
// phone each answers the phone's value.
double scaled(double phonePoints);    // a width, or a picture's length
double across(double phoneX);         // a phone x at its place in the column
double heightOf(double phoneHeight);  // a row's height or top
double fontSize(double phoneSize);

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

// A nib's page: the root view, its head (the package box showing the unknown-package picture),
// the pin value labels (empty for a family without pins) and the value labels of the rows.
struct Page {
    std::shared_ptr<uikit::View> view;
    Head head;
    std::shared_ptr<uikit::Label> pins[3];
    std::vector<std::shared_ptr<uikit::Label>> values;
};
// `pinCaptions` may be null: the family shows no pins.
Page makePage(const char* const* pinCaptions, const std::vector<std::string>& rowCaptions);

// A rating row: its caption and the screen's label for the value.
template <class Screen>
using Row = std::pair<const char*, uikit::Outlet<uikit::Label> Screen::*>;

// The page with `rows` under the head; when the owner is a `Screen`, the rows' outlets are filled
// (the nib fills those of the head and pins, which differ by family).
template <class Screen>
Page build(uikit::ViewController& owner, std::span<const Row<Screen>> rows, const char* const* pinCaptions) {
    std::vector<std::string> captions;
    for (const auto& row : rows) captions.emplace_back(row.first);
    Page page = makePage(pinCaptions, captions);
    if (auto* screen = dynamic_cast<Screen*>(&owner)) {
        for (std::size_t i = 0; i < rows.size(); ++i) screen->*(rows[i].second) = page.values[i];
    }
    return page;
}

}  // namespace nibs::details
