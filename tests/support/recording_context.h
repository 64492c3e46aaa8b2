#pragma once

// A drawing context that keeps what is drawn instead of painting it: every stroked path with its
// points, colour and width, every text with its rectangle and attributes. Coordinates that are
// not finite are flagged, since a painter would turn them into stray lines to the edge.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/context.h"

namespace test_support {

struct RecordedPath {
    // Each sub-path begins with a move; the points of one sub-path are joined by lines.
    std::vector<std::vector<graphics::Point>> subpaths;
    graphics::Color color;
    double width = 1;

    std::size_t pointCount() const {
        std::size_t count = 0;
        for (const auto& sub : subpaths) count += sub.size();
        return count;
    }
};

struct RecordedText {
    std::string text;
    graphics::Rect rect;
    graphics::TextAttributes attributes;
};

class RecordingContext : public graphics::Context {
public:
    void moveToPoint(double x, double y) override {
        check(x, y);
        pending_.subpaths.push_back({{x, y}});
    }
    void addLineToPoint(double x, double y) override {
        check(x, y);
        if (pending_.subpaths.empty()) pending_.subpaths.push_back({});
        pending_.subpaths.back().push_back({x, y});
    }
    void setLineWidth(double width) override {
        check(width, 0);
        width_ = width;
    }
    void setStrokeColor(const graphics::Color& color) override { stroke_ = color; }
    void setFillColor(const graphics::Color& color) override { fill_ = color; }
    void strokePath() override {
        pending_.color = stroke_;
        pending_.width = width_;
        paths.push_back(std::move(pending_));
        pending_ = {};
    }
    void fillRect(const graphics::Rect& rect) override {
        checkRect(rect);
        fills.emplace_back(rect, fill_);
    }
    void strokeRect(const graphics::Rect& rect) override { checkRect(rect); }
    void drawText(const std::string& text, double x, double y, double fontSize, const graphics::Color& color) override {
        check(x, y);
        texts.push_back({text, {x, y, 0, fontSize}, {{{}, fontSize}, {}, color}});
    }
    void drawInRect(const std::string& text, const graphics::Rect& rect,
                    const graphics::TextAttributes& attributes) override {
        checkRect(rect);
        texts.push_back({text, rect, attributes});
    }
    void saveState() override {}
    void restoreState() override {}
    void rotate(double radians) override { check(radians, 0); }
    void translate(double dx, double dy) override { check(dx, dy); }

    // The stroked paths of one colour, in the order stroked.
    std::vector<const RecordedPath*> pathsOfColor(const graphics::Color& color) const {
        std::vector<const RecordedPath*> found;
        for (const auto& path : paths) {
            if (path.color == color) found.push_back(&path);
        }
        return found;
    }
    std::vector<std::string> textStrings() const {
        std::vector<std::string> strings;
        for (const auto& text : texts) strings.push_back(text.text);
        return strings;
    }
    bool nothingDrawn() const { return paths.empty() && texts.empty() && fills.empty(); }

    std::vector<RecordedPath> paths;
    std::vector<RecordedText> texts;
    std::vector<std::pair<graphics::Rect, graphics::Color>> fills;
    bool sawNonFinite = false;

private:
    void check(double a, double b) {
        if (!std::isfinite(a) || !std::isfinite(b)) sawNonFinite = true;
    }
    void checkRect(const graphics::Rect& r) {
        check(r.x, r.y);
        check(r.width, r.height);
    }

    RecordedPath pending_;
    graphics::Color stroke_ = graphics::Color::black();
    graphics::Color fill_ = graphics::Color::black();
    double width_ = 1;
};

}  // namespace test_support
