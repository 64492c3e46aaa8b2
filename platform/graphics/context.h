#pragma once

#include <memory>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/text_attributes.h"

namespace graphics {

// The drawing context a view's drawRect draws into: paths stroked in device RGB colours,
// rectangles filled, text drawn. Coordinates are the view's, in points.
class Context {
public:
    virtual ~Context() = default;

    virtual void moveToPoint(double x, double y) = 0;
    virtual void addLineToPoint(double x, double y) = 0;
    virtual void setLineWidth(double width) = 0;
    virtual void setStrokeColor(const Color& color) = 0;
    virtual void setFillColor(const Color& color) = 0;
    virtual void strokePath() = 0;
    virtual void fillRect(const Rect& rect) = 0;
    virtual void strokeRect(const Rect& rect) = 0;
    // Draws text with its top-left corner at (x, y) in the system font of the given size.
    virtual void drawText(const std::string& text, double x, double y, double fontSize, const Color& color) = 0;
    // Draws text in a rectangle: set at its top, placed across its width by the alignment, and
    // broken or cut as the paragraph style says when it is wider.
    virtual void drawInRect(const std::string& text, const Rect& rect, const TextAttributes& attributes) = 0;
    virtual void saveState() = 0;
    virtual void restoreState() = 0;
    virtual void rotate(double radians) = 0;
    virtual void translate(double dx, double dy) = 0;
};

}  // namespace graphics

// Declares every drawing call of Context as an override, for the classes that implement them all
// (the painter and the recording), so that a call added to Context is added to both at once.
#define GRAPHICS_CONTEXT_OVERRIDES                                                                            \
    void moveToPoint(double x, double y) override;                                                            \
    void addLineToPoint(double x, double y) override;                                                         \
    void setLineWidth(double width) override;                                                                 \
    void setStrokeColor(const Color& color) override;                                                         \
    void setFillColor(const Color& color) override;                                                           \
    void strokePath() override;                                                                               \
    void fillRect(const Rect& rect) override;                                                                 \
    void strokeRect(const Rect& rect) override;                                                               \
    void drawText(const std::string& text, double x, double y, double fontSize, const Color& color) override; \
    void drawInRect(const std::string& text, const Rect& rect, const TextAttributes& attributes) override;    \
    void saveState() override;                                                                                \
    void restoreState() override;                                                                             \
    void rotate(double radians) override;                                                                     \
    void translate(double dx, double dy) override;
