#include "ui/goal_selector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"

namespace {

bool isComputed(const ui::GoalField& styled) {
    return !styled.field->isEnabled() && styled.field->borderStyle() == uikit::TextBorderStyle::None &&
           (!styled.multiplier || !styled.multiplier->isEnabled());
}

bool isInput(const ui::GoalField& styled) {
    return styled.field->isEnabled() && styled.field->borderStyle() == uikit::TextBorderStyle::RoundedRect &&
           (!styled.multiplier || styled.multiplier->isEnabled());
}

ui::GoalField makeField(bool withMultiplier) {
    return {std::make_shared<uikit::TextField>(),
            withMultiplier ? std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"k", "M"}) : nullptr};
}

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

TEST(GoalSelector, TheSelectedGoalIsTheSegmentAndNoneWithoutASelector) {
    auto selector = std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"f", "C", "Xc"});
    selector->setSelectedSegmentIndex(2);
    EXPECT_EQ(ui::selectedGoal(selector), 2);
    EXPECT_EQ(ui::selectedGoal(nullptr), -1);
}

// Goal by goal, the field of the goal carries the computed style and the others the input style,
// also after another goal styled them.
TEST(GoalSelector, GoalStylesFollowTheIndex) {
    const ui::GoalField fields[] = {makeField(true), makeField(false), makeField(true)};
    for (int64_t goal : {0, 2, 1}) {
        ui::applyGoalStyles(goal, {fields[0], fields[1], fields[2]});
        for (int64_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(i == goal ? isComputed(fields[i]) : isInput(fields[i])) << "goal " << goal << " field " << i;
        }
    }
}

TEST(GoalSelector, AGoalOutsideTheListChangesNoStyle) {
    const ui::GoalField fields[] = {makeField(true), makeField(true)};
    ui::applyGoalStyles(0, {fields[0], fields[1]});
    for (int64_t goal : {-1, 2}) {
        ui::applyGoalStyles(goal, {fields[0], fields[1]});
        EXPECT_TRUE(isComputed(fields[0])) << goal;
        EXPECT_TRUE(isInput(fields[1])) << goal;
    }
}

TEST(GoalSelector, AMissingFieldIsSkipped) {
    const ui::GoalField present = makeField(true);
    ui::applyGoalStyles(1, {{nullptr, nullptr}, present});
    EXPECT_TRUE(isComputed(present));
    ui::applyGoalStyles(0, {{nullptr, nullptr}, present});
    EXPECT_TRUE(isInput(present));
}

// Two checked inputs and a computed goal, as a screen of three quantities has them.
class ComputeGoalTest : public ::testing::Test {
protected:
    void SetUp() override { uikit::AlertView::discardAllForTesting(); }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }

    struct Field {
        explicit Field(const ui::ScaledFieldDescription& s) : description(s) { segments->setSelectedSegmentIndex(0); }
        ui::ScaledField scaled() { return {description, text, segments, unit, exponent}; }
        const ui::ScaledFieldDescription& description;
        std::shared_ptr<uikit::TextField> text = std::make_shared<uikit::TextField>();
        std::shared_ptr<uikit::SegmentedControl> segments =
            std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"", "k", "M"});
        std::shared_ptr<uikit::Label> unit = std::make_shared<uikit::Label>();
        int64_t exponent = 0;
    };

    static std::vector<std::string> alertMessages() {
        std::vector<std::string> messages;
        for (const auto& alert : uikit::AlertView::pendingAlerts()) messages.push_back(alert->message());
        return messages;
    }

    static ui::ScaledFieldDescription description(const char* zeroMessage) {
        return {.minExponent = 0,
                .maxExponent = 6,
                .unitTexts = {{0, "V"}, {3, "kV"}, {6, "MV"}},
                .minimum = 1,
                .minimumMessage = zeroMessage};
    }

    Calculator calculator;
    const ui::ScaledFieldDescription firstDescription = description("first is zero");
    const ui::ScaledFieldDescription secondDescription = description("second is zero");
    Field first{firstDescription}, second{secondDescription}, goal{firstDescription};
    ui::ParameterAlert alerts{std::weak_ptr<uikit::AlertViewDelegate>()};
};

TEST_F(ComputeGoalTest, ShowsTheInputsAgainAndTheGoalFromThem) {
    first.text->setText("1500");
    second.text->setText("2");
    ui::computeGoal(calculator, &alerts, first.scaled(), second.scaled(), goal.scaled(),
                    [](double a, double b) { return a - b; });
    EXPECT_EQ(first.text->text(), "1.5");
    EXPECT_EQ(first.unit->text(), "kV");
    EXPECT_EQ(second.text->text(), "2");
    EXPECT_EQ(goal.text->text(), "1.498");
    EXPECT_EQ(goal.segments->selectedSegmentIndex(), 1);
    EXPECT_TRUE(alertMessages().empty());
}

TEST_F(ComputeGoalTest, ChecksTheInputsInTheirOrderAndComputesWithTheLimits) {
    first.text->setText("0");
    second.text->setText("");
    std::vector<double> used;
    ui::computeGoal(calculator, &alerts, second.scaled(), first.scaled(), goal.scaled(), [&used](double a, double b) {
        used = {a, b};
        return a + b;
    });
    EXPECT_EQ(alertMessages(), (std::vector<std::string>{"second is zero", "first is zero"}));
    EXPECT_EQ(used, (std::vector<double>{1, 1}));
    EXPECT_EQ(goal.text->text(), "2");
}

TEST_F(ComputeGoalTest, AGoalWithoutValueStaysEmpty) {
    first.text->setText("1");
    second.text->setText("1");
    goal.text->setText("7");
    ui::computeGoal(calculator, &alerts, first.scaled(), second.scaled(), goal.scaled(),
                    [](double a, double b) { return a / (b - b); });
    EXPECT_EQ(goal.text->text(), "");
}

}  // namespace
