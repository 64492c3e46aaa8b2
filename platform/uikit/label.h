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
    // Resizes the frame to fit the text, keeping the origin.
    void sizeToFit();

private:
    std::string text_;
};

}  // namespace uikit
