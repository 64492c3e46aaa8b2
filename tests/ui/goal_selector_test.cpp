#include "ui/goal_selector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GoalSelector, ComputedFieldIsDisabledBorderlessAndClear) {
    uikit::TextField field;
    uikit::SegmentedControl multiplier({"k", "M"});
    ui::styleAsComputed(field, &multiplier);
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(field.borderStyle(), uikit::TextBorderStyle::None);
    EXPECT_EQ(field.backgroundColor(), graphics::Color::clear());
    EXPECT_FALSE(multiplier.isEnabled());
}

TEST(GoalSelector, InputFieldIsEnabledRoundedAndWhiteAgain) {
    uikit::TextField field;
    uikit::SegmentedControl multiplier({"k", "M"});
    ui::styleAsComputed(field, &multiplier);
    ui::styleAsInput(field, &multiplier);
    EXPECT_TRUE(field.isEnabled());
    EXPECT_EQ(field.borderStyle(), uikit::TextBorderStyle::RoundedRect);
    EXPECT_EQ(field.backgroundColor(), graphics::Color::whiteColor());
    EXPECT_TRUE(multiplier.isEnabled());
}

TEST(GoalSelector, AFieldWithoutMultiplierIsStyledAlone) {
    uikit::TextField field;
    ui::styleAsComputed(field, nullptr);
    EXPECT_FALSE(field.isEnabled());
    ui::styleAsInput(field, nullptr);
    EXPECT_TRUE(field.isEnabled());
}

}  // namespace
