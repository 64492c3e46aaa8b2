#include "mcu/details_screen.h"

#include "mcu/details_support.h"
#include "mcu/device_codes.h"
#include "ui/pad.h"

McuDetailsScreen::McuDetailsScreen(std::string nibName, const Layout& layout)
    : uikit::ViewController(std::move(nibName)),
      datasheet{layout.catalog, *this, buttonDatasheet, buttonDelete},
      layout_(layout) {
    edgesForExtendedLayout = uikit::RectEdgeNone;
    registerAction("packageSelect:", [this](uikit::Responder* sender) { packageSelect(sender); });
    registerAction("datasheet_show:", [this](uikit::Responder* sender) { datasheet_show(sender); });
    registerAction("datasheet_delete:", [this](uikit::Responder* sender) { datasheet_delete(sender); });
}

void McuDetailsScreen::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(dev_name);
    const bool pad = ui::isPad();
    scrollViewMain->setFrame(pad ? uikit::Rect{0, 0, 768, 1022} : uikit::Rect{0, 0, 320, 478});
    scrollViewMain->setContentSize(pad ? uikit::Size{768, layout_.padContentHeight} : uikit::Size{320, 680});
    fillLabels();

    const auto titles = packageTitles();
    mcu::setPackageSegments(*segmendPackages, labelUnknown.get(), titles, pad);
    if (!titles.empty()) packageSelect(nullptr);
    datasheet.load(record().integer(layout_.datasheetKey), sharedAs<uikit::AlertViewDelegate>());
}

void McuDetailsScreen::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    datasheet.appear();
}

void McuDetailsScreen::datasheet_show(uikit::Responder*) { datasheet.show(dev_name); }

void McuDetailsScreen::datasheet_delete(uikit::Responder*) { datasheet.askDelete(); }

void McuDetailsScreen::alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) {
    datasheet.alertClicked(alertView, buttonIndex);
}

void McuDetailsScreen::packageSelect(uikit::Responder*) {
    const bool pad = ui::isPad();
    const auto number = mcu::pictureNumber(record().integer(layout_.pictureKey));
    const double height = mcu::showPackagePicture(
        *imageViewPackage,
        mcu::pictureCandidates(layout_.packages, mcu::selectedPackageName(*segmendPackages), number, pad));
    scrollViewMain->setContentSize(pad ? uikit::Size{768, height + layout_.padHeightAbovePicture}
                                       : uikit::Size{320, height + layout_.phoneHeightAbovePicture});
}
