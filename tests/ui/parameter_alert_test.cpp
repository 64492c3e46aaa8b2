#include "ui/parameter_alert.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/goal_choice_alert.h"

namespace {

class RecordingDelegate : public uikit::AlertViewDelegate {
public:
    void alertViewClickedButtonAtIndex(uikit::AlertView* alertView, int64_t buttonIndex) override {
        titles.push_back(alertView ? alertView->title() : "");
        indices.push_back(buttonIndex);
    }
    std::vector<std::string> titles;
    std::vector<int64_t> indices;
};

class Alerts : public ::testing::Test {
protected:
    void SetUp() override { uikit::AlertView::discardAllForTesting(); }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(Alerts, ParameterErrorShowsTitleMessageAndOk) {
    ui::showParameterError(delegate, "R1 can't be ZERO");
    const auto alerts = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "Error in parameters");
    EXPECT_EQ(alerts[0]->message(), "R1 can't be ZERO");
    ASSERT_EQ(alerts[0]->numberOfButtons(), 1u);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "OK");
    EXPECT_EQ(alerts[0]->cancelButtonIndex(), 0);
    alerts[0]->pressButton(0);
    EXPECT_EQ(delegate->indices, std::vector<int64_t>{0});
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

TEST_F(Alerts, SeveralParameterErrorsQueueInOrder) {
    const ui::ParameterAlert alert(delegate);
    alert.show("R2 can't be ZERO");
    alert.show("Rr can't be ZERO");
    alert.showWithPlainOk("Source voltage can't be lower than drop voltage on LED(s)");
    const auto alerts = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0]->message(), "R2 can't be ZERO");
    EXPECT_EQ(alerts[1]->message(), "Rr can't be ZERO");
    EXPECT_EQ(alerts[2]->message(), "Source voltage can't be lower than drop voltage on LED(s)");
    EXPECT_EQ(alerts[2]->buttonTitleAtIndex(0), "OK");
}

TEST_F(Alerts, GoalChoiceNamesOneQuantityPerButton) {
    const auto alert =
        ui::showGoalChoice(delegate, "Select goal", "Which parameter do You want to Compute?", {"C", "R"});
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->title(), "Select goal");
    EXPECT_EQ(alert->message(), "Which parameter do You want to Compute?");
    ASSERT_EQ(alert->numberOfButtons(), 2u);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "C");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "R");
    EXPECT_TRUE(delegate->indices.empty());  // nothing until a button is pressed
    alert->pressButton(1);
    EXPECT_EQ(delegate->titles, std::vector<std::string>{"Select goal"});
    EXPECT_EQ(delegate->indices, std::vector<int64_t>{1});
}

}  // namespace
