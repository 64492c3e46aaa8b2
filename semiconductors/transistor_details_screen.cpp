#include "semiconductors/transistor_details_screen.h"

#include "semiconductors/details_entries.h"

TransistorDetailsScreen::TransistorDetailsScreen(std::string nibName) : uikit::ViewController(std::move(nibName)) {
    edgesForExtendedLayout = uikit::RectEdgeNone;
}

void TransistorDetailsScreen::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(trans_name);
    calculator = std::make_unique<Calculator>();
}

void TransistorDetailsScreen::viewDidUnload() {
    trans_name.clear();
    trans_params.clear();
    calculator.reset();
    ViewController::viewDidUnload();
}

const foundation::Value& TransistorDetailsScreen::entry(std::size_t position) const {
    return semiconductors::entryAt(trans_params, position);
}
