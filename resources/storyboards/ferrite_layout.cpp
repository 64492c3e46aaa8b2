#include "resources/storyboards/ferrite_layout.h"

#include "resources/storyboards/scene_kit.h"

namespace storyboards::ferrite_layout {

namespace kit = storyboards::kit;

std::shared_ptr<uikit::Button> addSelectButton(uikit::View& view) {
    auto button = kit::makeButton({kit::kMargin, kTop, kit::contentWidth() - 2 * kit::kMargin, kButtonHeight}, "");
    button->setTitleFont(uikit::Font::boldSystemFont(17));
    button->setAutoresizingMask(uikit::AutoresizingFlexibleWidth);
    view.addSubview(button);
    return button;
}

std::shared_ptr<uikit::PickerView> makePanelPicker(uikit::PickerViewDataSource* source,
                                                   uikit::PickerViewDelegate* delegate) {
    auto picker = std::make_shared<uikit::PickerView>(uikit::Rect{0, 30, 280, 208});
    picker->setDataSource(source);
    picker->setDelegate(delegate);
    picker->setShowsSelectionIndicator(true);
    return picker;
}

std::shared_ptr<uikit::TextField> addDimension(uikit::View& view, double y, int column, int columns,
                                               const std::string& caption) {
    const double width = (kit::contentWidth() - 2 * kit::kMargin) / columns;
    const double x = kit::kMargin + column * width;
    view.addSubview(kit::makeCaption({x, y, width - 6, 18}, caption));
    auto field = std::make_shared<uikit::TextField>(uikit::Rect{x, y + 18, width - 6, 28});
    field->setBorderStyle(uikit::TextBorderStyle::RoundedRect);
    field->setFont(uikit::Font::boldSystemFont(16));
    field->setTextAlignment(uikit::TextAlignment::Center);
    field->setUserInteractionEnabled(false);  // shown, never typed into
    view.addSubview(field);
    return field;
}

std::shared_ptr<uikit::Label> addValueRow(uikit::View& view, double top, int row, const std::string& caption) {
    const double y = top + row * kRowHeight;
    const double split = kit::contentWidth() * 0.45;
    view.addSubview(kit::makeCaption({kit::kMargin, y, split - kit::kMargin, kRowHeight}, caption));
    auto label =
        std::make_shared<uikit::Label>(uikit::Rect{split, y, kit::contentWidth() - split - kit::kMargin, kRowHeight});
    label->setFont(uikit::Font::boldSystemFont(15));
    label->setAdjustsFontSizeToFitWidth(true);
    view.addSubview(label);
    return label;
}

void allowTwoLines(uikit::Label& label) {
    uikit::Rect frame = label.frame();
    frame.height = 2 * kRowHeight;
    label.setFrame(frame);
    label.setFont(uikit::Font::boldSystemFont(13));
    label.setNumberOfLines(2);
    label.setAdjustsFontSizeToFitWidth(false);
}

}  // namespace storyboards::ferrite_layout
