#include "platform/uikit/scroll_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/label.h"

namespace {

using uikit::Rect;

TEST(ScrollView, FrameContentSizeAndOffset) {
    uikit::ScrollView scroll(Rect{0, 0, 320, 478});
    EXPECT_EQ(scroll.frame(), Rect(0, 0, 320, 478));
    EXPECT_TRUE(scroll.clipsToBounds());
    scroll.setContentSize({320, 680});
    EXPECT_EQ(scroll.contentSize().height, 680);
    auto label = std::make_shared<uikit::Label>(Rect{10, 600, 100, 20});
    scroll.addSubview(label);
    ASSERT_EQ(scroll.contentSubviews().size(), 1u);
    EXPECT_EQ(label->frame(), Rect(10, 600, 100, 20));  // content coordinates

    scroll.setContentOffset({0, 1000});
    EXPECT_EQ(scroll.contentOffset().y, 680 - 478);  // kept so that the content fills the frame
    scroll.setContentOffset({0, -5});
    EXPECT_EQ(scroll.contentOffset().y, 0);
    scroll.setContentOffset({0, 150});
    scroll.setContentSize({320, 500});  // a smaller content pulls the offset back
    EXPECT_EQ(scroll.contentOffset().y, 22);
    scroll.setContentSize({320, 100});
    EXPECT_EQ(scroll.contentOffset().y, 0);
}

TEST(ScrollView, TheWheelMovesTheContent) {
    auto scroll = std::make_shared<uikit::ScrollView>(Rect{0, 0, 320, 200});
    scroll->setContentSize({320, 900});
    scroll->addSubview(std::make_shared<uikit::Label>(Rect{0, 0, 320, 900}));
    uikit::testing::wheel(*scroll, {100, 100}, -3);
    EXPECT_GT(scroll->contentOffset().y, 0);
    uikit::testing::wheel(*scroll, {100, 100}, 100);
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

}  // namespace
