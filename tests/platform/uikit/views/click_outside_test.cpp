#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view.h"

namespace {

using uikit::ControlEvent;

// A screen's view with a value field and a button beside it, as the calculators lay them.
class ClickOutside : public testing::Test {
protected:
    void SetUp() override {
        screen->addSubview(field);
        screen->addSubview(button);
        field->addTarget([this](uikit::Responder*) { log.push_back("end " + field->text()); },
                         ControlEvent::EditingDidEnd);
        button->addTarget([this](uikit::Responder*) { log.push_back("button"); }, ControlEvent::TouchUpInside);
    }
    std::shared_ptr<uikit::View> screen = std::make_shared<uikit::View>(uikit::Rect{0, 0, 320, 400});
    std::shared_ptr<uikit::TextField> field = std::make_shared<uikit::TextField>(uikit::Rect{10, 10, 100, 31});
    std::shared_ptr<uikit::Button> button =
        std::make_shared<uikit::Button>(uikit::ButtonType::RoundedRect, uikit::Rect{10, 100, 100, 44});
    std::vector<std::string> log;
};

TEST_F(ClickOutside, AClickOnTheBackgroundEndsTheEdit) {
    field->typeText("12");
    uikit::testing::click(*screen, {200, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"end 12"}));
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(ClickOutside, AClickOnAnotherControlEndsTheEditBeforeTheControlActs) {
    field->typeText("7");
    uikit::testing::click(*screen, {60, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"end 7", "button"}));
}

TEST_F(ClickOutside, AClickInsideTheFieldKeepsEditing) {
    field->typeText("3");
    uikit::testing::click(*screen, {50, 25});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(field->isFirstResponder());
    field->resignFirstResponder();
}

}  // namespace
