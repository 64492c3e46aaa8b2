#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/view.h"

namespace uikit {

// Shows an HTML page (or plain text) in a scrolling text browser. Pictures and style sheets
// that the page names by relative path are resolved against the base URL; under the main
// bundle's folder they go through the bundle's picture lookup, so an SVG source may stand
// behind a ".png" or ".jpg" name and is drawn at no less than 2 pixels per point. Links do not
// navigate: only jumps to an anchor of the same page are followed.
class WebView : public View {
public:
    WebView();
    explicit WebView(const Rect& frame);
    ~WebView() override;

    // `mimeType` "text/html" or "text/plain"; `textEncodingName` "UTF-8" (or "ISO-8859-1");
    // `baseURL` a file URL or a folder path, empty for none.
    void loadData(const std::string& data, const std::string& mimeType, const std::string& textEncodingName,
                  const std::string& baseURL);
    void loadHTMLString(const std::string& html, const std::string& baseURL);

    // True once a page has been loaded; the text as shown, without markup.
    bool hasContent() const;
    std::string plainText() const;
    std::string baseURL() const;
    // The relative names the page asked for (pictures, style sheets) that could not be found,
    // in the order asked; the page is laid out first.
    std::vector<std::string> unresolvedResources() const;
    // The laid-out page's height at the view's width, and the scroll position.
    double contentHeight() const;
    void setContentOffsetY(double y);
    double contentOffsetY() const;

    void layoutSubviews() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace uikit
