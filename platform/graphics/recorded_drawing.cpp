#include "platform/graphics/recorded_drawing.h"

namespace graphics {

void RecordedDrawing::moveToPoint(double x, double y) {
    calls_.emplace_back([x, y](Context& c) { c.moveToPoint(x, y); });
}

void RecordedDrawing::addLineToPoint(double x, double y) {
    calls_.emplace_back([x, y](Context& c) { c.addLineToPoint(x, y); });
}

void RecordedDrawing::setLineWidth(double width) {
    calls_.emplace_back([width](Context& c) { c.setLineWidth(width); });
}

void RecordedDrawing::setStrokeColor(const Color& color) {
    calls_.emplace_back([color](Context& c) { c.setStrokeColor(color); });
}

void RecordedDrawing::setFillColor(const Color& color) {
    calls_.emplace_back([color](Context& c) { c.setFillColor(color); });
}

void RecordedDrawing::strokePath() {
    calls_.emplace_back([](Context& c) { c.strokePath(); });
}

void RecordedDrawing::fillRect(const Rect& rect) {
    calls_.emplace_back([rect](Context& c) { c.fillRect(rect); });
}

void RecordedDrawing::strokeRect(const Rect& rect) {
    calls_.emplace_back([rect](Context& c) { c.strokeRect(rect); });
}

void RecordedDrawing::drawText(const std::string& text, double x, double y, double fontSize, const Color& color) {
    calls_.emplace_back([text, x, y, fontSize, color](Context& c) { c.drawText(text, x, y, fontSize, color); });
}

void RecordedDrawing::drawInRect(const std::string& text, const Rect& rect, const TextAttributes& attributes) {
    calls_.emplace_back([text, rect, attributes](Context& c) { c.drawInRect(text, rect, attributes); });
}

void RecordedDrawing::saveState() {
    calls_.emplace_back([](Context& c) { c.saveState(); });
}

void RecordedDrawing::restoreState() {
    calls_.emplace_back([](Context& c) { c.restoreState(); });
}

void RecordedDrawing::rotate(double radians) {
    calls_.emplace_back([radians](Context& c) { c.rotate(radians); });
}

void RecordedDrawing::translate(double dx, double dy) {
    calls_.emplace_back([dx, dy](Context& c) { c.translate(dx, dy); });
}

void RecordedDrawing::replay(Context& context) const {
    for (const auto& call : calls_) call(context);
}

}  // namespace graphics
