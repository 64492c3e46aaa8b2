#pragma once

#include <memory>

#include "platform/uikit/view.h"

namespace uikit {

// A clipped area over content larger than itself. Subviews added to it are laid out in content
// coordinates; the wheel or a drag moves the content within the content size.
class ScrollView : public View {
public:
    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    void setContentSize(const Size& size);
    Size contentSize() const;
    // Kept between (0, 0) and the largest offset that still fills the frame.
    void setContentOffset(const Point& offset);
    Point contentOffset() const;
    // The user's wheel or drag: moves the content by dy points (positive shows later content).
    void scrollByUser(double dy);

    void setFrame(const Rect& frame) override;
    void addSubview(const std::shared_ptr<View>& view) override;
    // The views added, in the order they were added.
    const std::vector<std::shared_ptr<View>>& contentSubviews() const;

private:
    void applyOffset();
    std::shared_ptr<View> content_;
    Size contentSize_{};
    Point offset_{};
};

}  // namespace uikit
