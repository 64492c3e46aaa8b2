#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/image.h"
#include "platform/uikit/view.h"

namespace uikit {

class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    explicit ImageView(std::shared_ptr<Image> image);
    ~ImageView() override;

    void setImage(std::shared_ptr<Image> image);
    std::shared_ptr<Image> image() const;

    // Frame animation.
    void setAnimationImages(std::vector<std::shared_ptr<Image>> images);
    void setAnimationDuration(double seconds);
    void setAnimationRepeatCount(int count);  // 0: forever
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

private:
    struct Animation;
    void show(const std::shared_ptr<Image>& image);
    std::shared_ptr<Image> image_;
    std::unique_ptr<Animation> animation_;
};

}  // namespace uikit
