#include "resources/nibs/mcu_details_layout.h"

#include "platform/foundation/bundle.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/details_table.h"
#include "ui/pad.h"

namespace nibs::mcu_details {

namespace {

constexpr double kRowsTop = 88;

double width() { return ui::isPad() ? 768 : 320; }

std::shared_ptr<uikit::Button> datasheetButton(const uikit::Rect& frame, const char* title) {
    return storyboards::kit::makeButton(frame, foundation::localizedString(title));
}

}  // namespace

Frame makeFrame(double pictureTop) {
    Frame f;
    f.root = storyboards::kit::makeScreenView();
    const double w = width();
    f.scroll = std::make_shared<uikit::ScrollView>(uikit::Rect{0, 0, w, f.root->bounds().height});
    f.scroll->setBackgroundColor(uikit::Color::whiteColor());
    f.root->addSubview(f.scroll);
    const double half = (w - 30) / 2;
    f.datasheet = datasheetButton({10, 8, half, 32}, "Datasheet");
    f.remove = datasheetButton({20 + half, 8, half, 32}, "Delete");
    f.scroll->addSubview(f.datasheet);
    f.scroll->addSubview(f.remove);
    f.packages = std::make_shared<uikit::SegmentedControl>(uikit::Rect{10, 48, w - 20, 30}, std::vector<std::string>{});
    if (ui::isPad()) f.packages->setFont(uikit::Font::systemFont(17));
    f.scroll->addSubview(f.packages);
    f.unknown = std::make_shared<uikit::Label>(uikit::Rect{10, 48, w - 20, 30});
    f.unknown->setText(foundation::localizedString("Package unknown"));
    f.unknown->setTextAlignment(uikit::TextAlignment::Center);
    f.unknown->setHidden(true);
    f.scroll->addSubview(f.unknown);
    f.picture = std::make_shared<uikit::ImageView>(uikit::Rect{10, pictureTop, 0, 0});
    f.scroll->addSubview(f.picture);
    return f;
}

std::vector<std::shared_ptr<uikit::Label>> addRows(uikit::ScrollView& scroll, const std::vector<std::string>& captions,
                                                   int columns, std::size_t wideRows) {
    std::vector<std::shared_ptr<uikit::Label>> values;
    const double w = width();
    const double columnWidth = (w - 20) / columns;
    ui::DetailsTable::Style style = ui::DetailsTable::styleForDevice();
    if (!ui::isPad() && columns > 1) {
        style.rowHeight = 19;
        style.fontSize = 10;
        style.captionWidth = 80;
    } else if (!ui::isPad()) {
        style.rowHeight = 21;
        style.fontSize = 13;
        style.captionWidth = 150;
    } else {
        style.rowHeight = 28;
        style.fontSize = 17;
        style.captionWidth = 190;
    }
    wideRows = std::min(wideRows, captions.size());
    ui::DetailsTable wide(scroll, 10, kRowsTop, w - 20, style);
    for (std::size_t i = 0; i < wideRows; ++i) values.push_back(wide.addRow(captions[i]));
    const std::size_t rest = captions.size() - wideRows;
    const std::size_t perColumn = (rest + columns - 1) / columns;
    for (int c = 0; c < columns; ++c) {
        ui::DetailsTable table(scroll, 10 + c * columnWidth, wide.nextTop(), columnWidth - 4, style);
        const std::size_t first = wideRows + c * perColumn;
        for (std::size_t i = first; i < std::min(captions.size(), first + perColumn); ++i) {
            values.push_back(table.addRow(captions[i]));
        }
    }
    return values;
}

}  // namespace nibs::mcu_details
