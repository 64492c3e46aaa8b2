#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/context.h"

namespace graphics {

// A drawing kept as the calls that made it, to be shown again without drawing afresh, as the
// platform's layer keeps a view's last drawing until the view asks for a redraw.
class RecordedDrawing : public Context {
public:
    void moveToPoint(double x, double y) override;
    void addLineToPoint(double x, double y) override;
    void setLineWidth(double width) override;
    void setStrokeColor(const Color& color) override;
    void setFillColor(const Color& color) override;
    void strokePath() override;
    void fillRect(const Rect& rect) override;
    void strokeRect(const Rect& rect) override;
    void drawText(const std::string& text, double x, double y, double fontSize, const Color& color) override;
    void drawInRect(const std::string& text, const Rect& rect, const TextAttributes& attributes) override;
    void saveState() override;
    void restoreState() override;
    void rotate(double radians) override;
    void translate(double dx, double dy) override;

    // Makes the same calls, in the same order, on another context.
    void replay(Context& context) const;
    bool empty() const { return calls_.empty(); }

private:
    std::vector<std::function<void(Context&)>> calls_;
};

}  // namespace graphics
