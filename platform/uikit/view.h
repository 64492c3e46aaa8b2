#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/uikit/responder.h"

namespace graphics {
class Context;
}

namespace uikit {

using graphics::Color;
using graphics::Point;
using graphics::Rect;
using graphics::Size;

namespace detail {
class NativeView;
}  // namespace detail

enum AutoresizingMask : unsigned {
    AutoresizingNone = 0,
    AutoresizingFlexibleLeftMargin = 1 << 0,
    AutoresizingFlexibleWidth = 1 << 1,
    AutoresizingFlexibleRightMargin = 1 << 2,
    AutoresizingFlexibleTopMargin = 1 << 3,
    AutoresizingFlexibleHeight = 1 << 4,
    AutoresizingFlexibleBottomMargin = 1 << 5,
};

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center, TopLeft };

// A rectangle on screen with subviews. Frames are in the superview's coordinates.
// A superview owns its subviews; the superview link is a plain back pointer.
class View : public Responder {
public:
    View();
    explicit View(const Rect& frame);
    ~View() override;

    virtual void setFrame(const Rect& frame);
    Rect frame() const;
    Rect bounds() const;  // (0, 0, width, height)
    void setCenter(const Point& center);
    Point center() const;

    virtual void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void bringSubviewToFront(const View* view);
    void removeFromSuperview();
    View* superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const;
    bool isDescendantOf(const View* ancestor) const;

    void setTag(int64_t tag);
    int64_t tag() const;
    // Depth-first search of this view and its descendants.
    std::shared_ptr<View> viewWithTag(int64_t tag);

    void setHidden(bool hidden);
    bool isHidden() const;
    void setAlpha(double alpha);
    double alpha() const;
    void setBackgroundColor(const Color& color);
    Color backgroundColor() const;
    void setCornerRadius(double radius);  // the layer's corner radius
    double cornerRadius() const;
    void setClipsToBounds(bool clips);
    bool clipsToBounds() const;
    void setAutoresizingMask(unsigned mask);
    unsigned autoresizingMask() const;
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;
    void setContentMode(ContentMode mode);
    ContentMode contentMode() const;
    // A 2-D rotation about the centre, in radians.
    void setRotation(double radians);
    double rotation() const;

    // Custom drawing: subclasses override drawRect; setNeedsDisplay schedules a redraw.
    virtual void drawRect(graphics::Context& context, const Rect& rect);
    void setNeedsDisplay();
    virtual void layoutSubviews();
    // Brings pending layout up to date (tables and pickers make their rows), here and below.
    virtual void layoutIfNeeded();

    // Animates the property changes made inside `changes` (frame, alpha, background colour).
    static void animate(double duration, AnimationCurve curve, const std::function<void()>& changes,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool finished)> completion = {});
    // Tests switch this on so that animations end at once and completions run synchronously.
    static void setAnimationsCompleteImmediately(bool immediately);
    static bool animationsCompleteImmediately();

    // Renders the view and its subviews offscreen (scale 2 gives a @2x picture).
    bool renderToPng(const std::string& path, double scale = 2) const;

    detail::NativeView& native() const;

protected:
    // Subclasses that need a particular widget pass their own native view.
    explicit View(std::unique_ptr<detail::NativeView> native, const Rect& frame);
    virtual void didMoveToSuperview();

private:
    std::unique_ptr<detail::NativeView> native_;
    std::vector<std::shared_ptr<View>> subviews_;
    View* superview_ = nullptr;
    int64_t tag_ = 0;
};

}  // namespace uikit
