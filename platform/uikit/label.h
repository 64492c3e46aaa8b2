#pragma once

#include <string>

#include "platform/uikit/font.h"
#include "platform/uikit/view.h"

namespace uikit {

class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    void setText(const std::string& text);
    const std::string& text() const;
    void setFont(const Font& font);
    Font font() const;
    void setTextColor(const Color& color);
    Color textColor() const;
    void setTextAlignment(TextAlignment alignment);
    TextAlignment textAlignment() const;
    void setNumberOfLines(int lines);  // 0: as many as needed
    int numberOfLines() const;
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    bool adjustsFontSizeToFitWidth() const;
    // Shown instead of the text colour while highlighted (a selected table cell's labels).
    void setHighlightedTextColor(const Color& color);
    Color highlightedTextColor() const;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    // The size the text needs: one line, or wrapped to the current width when it may take more.
    Size sizeThatFits() const;
    // Resizes the frame to fit the text, keeping the origin.
    void sizeToFit();

private:
    std::string text_;
    Font font_ = Font::systemFont(17);
    Color textColor_ = Color::black();
    Color highlightedTextColor_ = Color::whiteColor();
    TextAlignment alignment_ = TextAlignment::Left;
    int lines_ = 1;
    bool adjusts_ = false;
    bool highlighted_ = false;
};

}  // namespace uikit
