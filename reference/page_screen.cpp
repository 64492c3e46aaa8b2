#include "reference/page_screen.h"

#include <stdexcept>
#include <string>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "ui/pad.h"

namespace reference {

namespace {

const PageRow& rowOf(std::string_view screen) {
    const PageRow* row = pageRow(screen);
    if (!row) {
        throw std::logic_error("no page row for " + std::string(screen));
    }
    return *row;
}

unsigned maskOf(uikit::InterfaceOrientation orientation) {
    switch (orientation) {
        case uikit::InterfaceOrientation::Portrait: return uikit::OrientationMaskPortrait;
        case uikit::InterfaceOrientation::PortraitUpsideDown: return uikit::OrientationMaskPortraitUpsideDown;
        case uikit::InterfaceOrientation::LandscapeLeft: return uikit::OrientationMaskLandscapeLeft;
        case uikit::InterfaceOrientation::LandscapeRight: return uikit::OrientationMaskLandscapeRight;
    }
    return 0;
}

}  // namespace

PageScreen::PageScreen(std::string_view screen) : row_(rowOf(screen)) {}

void PageScreen::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    loadPage(row_, pageWebView());
}

bool PageScreen::shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) {
    if (row_.portrait) {
        return orientation == uikit::InterfaceOrientation::Portrait;
    }
    return (supportedInterfaceOrientations() & maskOf(orientation)) != 0;
}

void loadPage(const PageRow& row, uikit::WebView* webView) {
    if (!webView) {
        return;
    }
    if (row.grey) {
        webView->setBackgroundColor(uikit::Color::gray());
    }
    const foundation::Bundle& bundle = foundation::Bundle::main();
    const std::string baseURL = "file://" + bundle.bundlePath() + "/";
    const auto path = bundle.pathForResource(pageName(row, ui::isPad()), "html");
    if (!path) {
        return;
    }
    const auto bytes = foundation::FileManager::defaultManager().readFile(*path);
    if (!bytes) {
        return;
    }
    webView->loadData(*bytes, "text/html", "UTF-8", baseURL);
}

}  // namespace reference
