#pragma once

#include "platform/uikit/view_controller.h"
#include "platform/uikit/web_view.h"

// The help screens of the three parametric searches: one bundle HTML page each, on grey. The
// page's name is the string table's entry for the page key, so a localisation may name its own.
class SearchHelpScreen : public uikit::ViewController {
public:
    SCREEN_OUTLET(uikit::WebView, webView);

    void viewDidLoad() override;
    const char* pageKey() const { return pageKey_; }

protected:
    explicit SearchHelpScreen(const char* pageKey) : pageKey_(pageKey) {}

private:
    const char* pageKey_;
};

class QRTXIGBTSearchHelp : public SearchHelpScreen {
public:
    QRTXIGBTSearchHelp() : SearchHelpScreen("igbt_search_help") {}
};

class QRTXBipolarSearchHelp : public SearchHelpScreen {
public:
    QRTXBipolarSearchHelp() : SearchHelpScreen("bipolar_search_help") {}
};

class QRTXMOSFETsSearchHelp : public SearchHelpScreen {
public:
    QRTXMOSFETsSearchHelp() : SearchHelpScreen("mosfet_search_help") {}
};
