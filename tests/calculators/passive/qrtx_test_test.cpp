#include "calculators/passive/qrtx_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uikit/alert_view.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

class QRTXTestSceneTest : public passive_test::ScreenTest<QRTXTest> {
protected:
    QRTXTestSceneTest() : ScreenTest("QRTXTest") {}

    std::string buttonTitle() const { return screen->buttonOut->titleForState(uikit::ControlState::Normal); }
};

TEST_F(QRTXTestSceneTest, ListsTheLedTypesAsTheyStandFromTheStandardRed) {
    auto& picker = *screen->pickerView;
    EXPECT_EQ(screen->numberOfComponentsInPickerView(picker), 1);
    EXPECT_EQ(screen->numberOfRowsInComponent(picker, 0), 14);
    EXPECT_EQ(picker.selectedRowInComponent(0), 3);
    EXPECT_EQ(screen->titleForRow(picker, 0, 0), "Custom");
    EXPECT_EQ(screen->titleForRow(picker, 13, 0), "Blue High intensity (4.5V 20mA)");
}

TEST_F(QRTXTestSceneTest, AlertShowsThePickerAndOkNamesTheChosenType) {
    screen->buttonOut->tap();
    const auto pending = uikit::AlertView::pendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    const auto& alert = pending.front();
    EXPECT_EQ(alert, screen->alert);
    EXPECT_EQ(alert->title(), "Select LED type");
    EXPECT_EQ(alert->message(), std::string(11, '\n'));
    ASSERT_EQ(alert->numberOfButtons(), 2u);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "OK");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "Cancel");
    EXPECT_FALSE(screen->testView->isHidden());
    EXPECT_EQ(screen->testView->frame(), (uikit::Rect{6, 50, 272, 216}));

    screen->pickerView->userSelectRow(9, 0);
    alert->pressButton(0);
    EXPECT_EQ(buttonTitle(), "Green Standart (2.2V 10mA)");
    EXPECT_TRUE(screen->testView->isHidden());
}

TEST_F(QRTXTestSceneTest, CancelLeavesTheButton) {
    const std::string before = buttonTitle();
    screen->buttonOut->tap();
    ASSERT_EQ(uikit::AlertView::pendingAlerts().size(), 1u);
    screen->pickerView->userSelectRow(1, 0);
    uikit::AlertView::pendingAlerts().front()->pressButton(1);
    EXPECT_EQ(buttonTitle(), before);
}

}  // namespace
