#include "ui/actions.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/uikit/button.h"
#include "platform/uikit/view_controller.h"

namespace {

TEST(SenderTag, IsTheTagOfTheSendingView) {
    uikit::Button button;
    button.setTag(4);
    EXPECT_EQ(ui::senderTag(&button), 4);
}

TEST(SenderTag, ASenderThatIsNoViewCountsAsZero) {
    EXPECT_EQ(ui::senderTag(nullptr), 0);
    uikit::ViewController controller;
    EXPECT_EQ(ui::senderTag(&controller), 0);
}

TEST(ResignAll, ClosesTheKeyboardOfTheEditedFieldAndSkipsMissingOnes) {
    auto first = std::make_shared<uikit::TextField>();
    auto second = std::make_shared<uikit::TextField>();
    int edits = 0;
    second->addTarget([&edits](uikit::Responder*) { ++edits; }, uikit::ControlEvent::EditingDidEnd);
    ASSERT_TRUE(second->becomeFirstResponder());
    ui::resignAll({first, nullptr, second});
    EXPECT_FALSE(second->isFirstResponder());
    EXPECT_EQ(uikit::TextField::currentFirstResponder(), nullptr);
    EXPECT_EQ(edits, 1);  // the end of the edit reaches the screen's action
}

}  // namespace
