#pragma once

// Platform-internal helpers shared by the controllers (navigation bar, tab bar, alerts).
// Not for screens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/color.h"
#include "platform/uikit/font.h"
#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace uikit::support {

// The look of the bars and panels.
inline graphics::Color barBackground() { return graphics::Color::rgba(0xF7 / 255.0, 0xF7 / 255.0, 0xF7 / 255.0); }
// Drawn one point thick: frames are whole points on screen.
inline graphics::Color hairline() { return graphics::Color::rgba(0, 0, 0, 0.18); }
inline graphics::Color inactiveGrey() { return graphics::Color::rgba(0x92 / 255.0, 0x92 / 255.0, 0x92 / 255.0); }
inline graphics::Color badgeRed() { return graphics::Color::rgba(1, 0x3B / 255.0, 0x30 / 255.0); }

// Tag of the dimmed layer an alert lies on, so modal screens are put underneath it.
inline constexpr int64_t kAlertLayerTag = -0x5A1E47;

// Width and height of a single line of text in points, as the labels draw it.
double textWidth(const std::string& text, const Font& font);
double lineHeight(const Font& font);
// Height of the text wrapped into `width` points.
double wrappedTextHeight(const std::string& text, const Font& font, double width);

// The picture as a one-colour template (its alpha kept, its colour replaced), as bar icons are
// drawn; the picture itself when it cannot be read.
std::shared_ptr<Image> tintedImage(const std::shared_ptr<Image>& image, const graphics::Color& color);

// The "More" tab's icon: three dots, drawn at scale 2.
std::shared_ptr<Image> moreTabIcon();

// A view that tells its owner when its frame changes, so the owner lays out its children.
class LayoutView : public View {
public:
    using View::View;
    std::function<void()> onLayout;
    void setFrame(const Rect& frame) override {
        View::setFrame(frame);
        if (onLayout) onLayout();
    }
};

}  // namespace uikit::support
