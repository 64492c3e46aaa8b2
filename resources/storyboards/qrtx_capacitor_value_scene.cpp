#include <memory>

#include "resources/storyboards/band_scene_layout.h"
#include "decoders/qrtx_capacitor_value.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "ui/menu_catalog.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/pad.h"

namespace {

namespace kit = storyboards::kit;
namespace layout = decoders::layout;

std::shared_ptr<uikit::ViewController> build(uikit::Storyboard&) {
    auto screen = std::make_shared<QRTXCapacitorValue>();
    auto view = kit::makeScreenView();
    const bool pad = ui::isPad();
    const double width = kit::contentWidth() - 2 * kit::kMargin;
    const double side = pad ? 36 : 24;  // the next smaller and larger units
    const double main = pad ? 48 : 34;
    double y = pad ? 48 : 16;

    screen->labelUp = layout::addCentredLabel(*view, {kit::kMargin, y, width, side},
                                              uikit::Font::systemFont(pad ? 26 : 17), graphics::Color::darkGray());
    y += side + 4;
    screen->labelMid = layout::addCentredLabel(*view, {kit::kMargin, y, width, main},
                                               uikit::Font::boldSystemFont(pad ? 40 : 26), graphics::Color::black());
    y += main + 4;
    screen->labelDown = layout::addCentredLabel(*view, {kit::kMargin, y, width, side},
                                                uikit::Font::systemFont(pad ? 26 : 17), graphics::Color::darkGray());
    y += side + (pad ? 40 : 20);

    auto caption = kit::makeCaption({kit::kMargin, y, width, 20},
                                    foundation::localizedString("Digit, digit, multiplier, tolerance"));
    caption->setTextAlignment(uikit::TextAlignment::Center);
    view->addSubview(caption);
    y += 24;

    screen->picker1 = layout::addPicker(*view, y, screen->pickerColumns());

    screen->setTitle(foundation::localizedString("Capacitor code"));
    screen->setView(view);
    return screen;
}

const uikit::SceneRegistration scene{storyboards::kMainStoryboard, "QRTXCapacitorValue", &build};
const storyboards::MenuEntryRegistration menu{
    {storyboards::MenuSection::Decoders, "Capacitor code", storyboards::kMainStoryboard, "QRTXCapacitorValue", 70}};

}  // namespace
