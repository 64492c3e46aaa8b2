#pragma once

#include <string_view>

#include "platform/uikit/view_controller.h"
#include "platform/uikit/web_view.h"
#include "reference/page_table.h"

namespace reference {

// What every reference page screen does with its row of the page table: loads the page into
// its web view when the view loads, and answers the rotation question as the row says. Each
// screen declares its own web view outlet under the row's name.
class PageScreen : public uikit::ViewController {
public:
    // The row of that screen class; the class must be in the page table.
    explicit PageScreen(std::string_view screen);

    const PageRow& row() const { return row_; }
    // The screen's web view outlet, whatever its name.
    virtual uikit::WebView* pageWebView() const = 0;

    void viewDidLoad() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

private:
    const PageRow& row_;
};

// The page load: grey background where the row says, then the page named by the row read whole
// from the bundle and shown as UTF-8 HTML with the bundle folder as base URL. A page missing or
// unreadable leaves the web view empty.
void loadPage(const PageRow& row, uikit::WebView* webView);

}  // namespace reference

// A page screen whose web view outlet has the given name.
#define REFERENCE_PAGE_SCREEN(Class, outletName)                                  \
    class Class : public reference::PageScreen {                                  \
    public:                                                                       \
        Class() : PageScreen(#Class) {}                                           \
        SCREEN_OUTLET(uikit::WebView, outletName);                                \
        uikit::WebView* pageWebView() const override { return outletName.get(); } \
    }
