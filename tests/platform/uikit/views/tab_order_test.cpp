#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view.h"

namespace {

using uikit::testing::Key;

TEST(TabOrder, TabAndShiftTabFollowTheScreenNotTheOrderFieldsWereMade) {
    auto screen = std::make_shared<uikit::View>(uikit::Rect{0, 0, 320, 400});
    // Made bottom first: the keys must still go from the top.
    auto bottom = std::make_shared<uikit::TextField>(uikit::Rect{10, 200, 100, 31});
    auto right = std::make_shared<uikit::TextField>(uikit::Rect{160, 10, 100, 31});
    auto left = std::make_shared<uikit::TextField>(uikit::Rect{10, 10, 100, 31});
    std::vector<std::string> ended;
    for (auto [field, name] : {std::pair{bottom, "bottom"}, std::pair{right, "right"}, std::pair{left, "left"}}) {
        screen->addSubview(field);
        field->addTarget([&ended, name = std::string(name)](uikit::Responder*) { ended.push_back(name); },
                         uikit::ControlEvent::EditingDidEnd);
    }
    const auto editing = [&] {
        auto* current = uikit::TextField::currentFirstResponder();
        return current == left.get()     ? "left"
               : current == right.get()  ? "right"
               : current == bottom.get() ? "bottom"
                                         : "";
    };

    left->becomeFirstResponder();
    uikit::testing::keyClick(*screen, Key::Tab);
    EXPECT_STREQ(editing(), "right");
    uikit::testing::keyClick(*screen, Key::Tab);
    EXPECT_STREQ(editing(), "bottom");
    uikit::testing::keyClick(*screen, Key::Tab);  // round to the top
    EXPECT_STREQ(editing(), "left");
    uikit::testing::keyClick(*screen, Key::Backtab);
    EXPECT_STREQ(editing(), "bottom");
    EXPECT_EQ(ended, (std::vector<std::string>{"left", "right", "bottom", "left"}));
    bottom->resignFirstResponder();
}

}  // namespace
