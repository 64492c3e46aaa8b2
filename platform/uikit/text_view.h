#pragma once

#include <memory>
#include <string>

#include "platform/uikit/font.h"
#include "platform/uikit/view.h"

namespace uikit {

// A scrolling block of plain text that the user reads and selects but does not edit.
class TextView : public View {
public:
    TextView();
    explicit TextView(const Rect& frame);
    ~TextView() override;

    void setText(const std::string& text);
    std::string text() const;
    void setFont(const Font& font);
    Font font() const;
    void setTextColor(const Color& color);
    Color textColor() const;
    void setTextAlignment(TextAlignment alignment);
    TextAlignment textAlignment() const;
    // Always false: the view is read-only.
    bool isEditable() const;
    // The wrapped text's height at the view's width.
    double contentHeight() const;

    void layoutSubviews() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace uikit
