#pragma once

// The QPainter behind graphics::Context. Included only by sources of platform/.

#include <QPainterPath>
#include <QPen>

#include <utility>
#include <vector>

#include "platform/graphics/context.h"

class QPainter;
class QFont;

namespace graphics::detail {

// The installed face that stands for a named one.
QFont fontFor(const FontDescriptor& descriptor);

class PainterContext : public Context {
public:
    explicit PainterContext(QPainter& painter);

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

private:
    QPainter& painter_;
    QPainterPath path_;
    QPen pen_;
    QColor fill_;
    std::vector<std::pair<QPen, QColor>> saved_;  // colours and width belong to the state
};

}  // namespace graphics::detail
