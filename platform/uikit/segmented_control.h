#pragma once

#include <string>
#include <vector>

#include "platform/uikit/control.h"
#include "platform/uikit/font.h"

namespace uikit {

// Joined outlined segments in the tint colour. Sends ValueChanged when the user picks a segment.
class SegmentedControl : public Control {
public:
    static constexpr int64_t NoSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(const std::vector<std::string>& titles);
    SegmentedControl(const Rect& frame, const std::vector<std::string>& titles);

    std::size_t numberOfSegments() const;
    void insertSegmentWithTitle(const std::string& title, std::size_t index, bool animated);
    void removeSegmentAtIndex(std::size_t index, bool animated);
    void removeAllSegments();
    void setTitle(const std::string& title, std::size_t segment);
    std::string titleForSegmentAtIndex(std::size_t segment) const;
    void setEnabled(bool enabled, std::size_t segment);
    bool isEnabledForSegmentAtIndex(std::size_t segment) const;
    using Control::setEnabled;

    // From code: never sends an action. Out-of-range indices select nothing.
    void setSelectedSegmentIndex(int64_t index);
    int64_t selectedSegmentIndex() const;
    // A user's tap: selects and sends ValueChanged.
    void tapSegment(std::size_t index);

    void setTintColor(const Color& color);
    Color tintColor() const;
    void setMomentary(bool momentary);
    bool isMomentary() const;
    void setFont(const Font& font);
    Font font() const;

    // The segment under a point of the bounds, or NoSegment.
    int64_t segmentAtPoint(const Point& point) const;
    // The segment the mouse holds down (drawn highlighted), or NoSegment.
    int64_t pressedSegment() const;
    void setPressedSegment(int64_t segment);

private:
    std::vector<std::string> titles_;
    std::vector<bool> segmentEnabled_;
    int64_t selected_ = NoSegment;
    int64_t pressed_ = NoSegment;
    Color tint_ = Color::tint();
    Font font_ = Font::systemFont(13);
    bool momentary_ = false;
};

}  // namespace uikit
