#include "platform/uikit/segmented_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/detail/testing.h"

namespace {

using uikit::SegmentedControl;

class Segments : public testing::Test {
protected:
    void SetUp() override {
        control =
            std::make_shared<SegmentedControl>(uikit::Rect{0, 0, 300, 29}, std::vector<std::string>{"a", "b", "c"});
        control->addTarget([this](uikit::Responder*) { ++changes; }, uikit::ControlEvent::ValueChanged);
    }
    std::shared_ptr<SegmentedControl> control;
    int changes = 0;
};

TEST_F(Segments, OutOfRangeSelectionSelectsNothing) {
    control->setSelectedSegmentIndex(1);
    control->setSelectedSegmentIndex(3);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::NoSegment);
    control->setSelectedSegmentIndex(-7);
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::NoSegment);
    EXPECT_EQ(changes, 0);
}

TEST_F(Segments, InsertingBeforeTheSelectionKeepsTheSameSegmentSelected) {
    control->setSelectedSegmentIndex(1);
    control->insertSegmentWithTitle("x", 0, false);
    EXPECT_EQ(control->numberOfSegments(), 4u);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(control->titleForSegmentAtIndex(2), "b");
    control->insertSegmentWithTitle("end", 99, false);  // past the end: appended
    EXPECT_EQ(control->titleForSegmentAtIndex(4), "end");
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
}

TEST_F(Segments, RemovingSegmentsKeepsTheSelectionSane) {
    control->setSelectedSegmentIndex(2);
    control->removeSegmentAtIndex(0, false);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_EQ(control->titleForSegmentAtIndex(1), "c");
    control->removeSegmentAtIndex(1, false);  // the selected one
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::NoSegment);
    control->removeSegmentAtIndex(5, false);  // no such segment
    EXPECT_EQ(control->numberOfSegments(), 1u);
    control->setSelectedSegmentIndex(0);
    control->removeAllSegments();
    EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::NoSegment);
    EXPECT_EQ(control->titleForSegmentAtIndex(0), "");
    EXPECT_EQ(changes, 0);
}

TEST_F(Segments, TapSelectsAndSendsOnceUnlessDisabled) {
    control->tapSegment(2);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 1);
    control->tapSegment(2);  // already selected: nothing changes, nothing is sent
    EXPECT_EQ(changes, 1);
    control->setEnabled(false, 0);
    control->tapSegment(0);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    control->setEnabled(false);
    control->tapSegment(1);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 1);
    control->tapSegment(9);
    EXPECT_EQ(changes, 1);
}

TEST_F(Segments, RetitlingAtRunTime) {
    control->setTitle("kΩ", 1);
    EXPECT_EQ(control->titleForSegmentAtIndex(1), "kΩ");
    control->setTitle("ignored", 3);
    EXPECT_EQ(control->numberOfSegments(), 3u);
}

TEST_F(Segments, MomentaryControlSendsEveryTap) {
    control->setMomentary(true);
    control->tapSegment(0);
    control->tapSegment(0);
    EXPECT_EQ(changes, 2);
}

TEST_F(Segments, PointsMapToSegments) {
    EXPECT_EQ(control->segmentAtPoint({10, 10}), 0);
    EXPECT_EQ(control->segmentAtPoint({150, 10}), 1);
    EXPECT_EQ(control->segmentAtPoint({299, 10}), 2);
    EXPECT_EQ(control->segmentAtPoint({301, 10}), SegmentedControl::NoSegment);
}

}  // namespace

namespace {

TEST(SegmentTitles, AllSegmentsShareTheSizeTheWidestTitleNeeds) {
    // The frequency converter's units on a phone: "MHz" is the widest.
    const uikit::Rect frame{0, 0, 120, 29};
    const auto sizeOf = [&](const std::vector<std::string>& titles) {
        uikit::SegmentedControl control(frame, titles);
        return uikit::testing::segmentTitleSize(control);
    };
    const int mixed = sizeOf({"Hz", "kHz", "MHz", "GHz"});
    EXPECT_EQ(mixed, sizeOf({"MHz", "MHz", "MHz", "MHz"}));
    EXPECT_LT(mixed, sizeOf({"Hz", "Hz", "Hz", "Hz"}));  // so "Hz" and "kHz" are drawn smaller than alone
}

}  // namespace

namespace {

TEST(SegmentLook, ADisabledSelectedSegmentIsSolidGreyUnderAWhiteTitle) {
    uikit::SegmentedControl control(uikit::Rect{0, 0, 120, 29}, {"Ω", "kΩ"});
    control.setSelectedSegmentIndex(0);
    control.setEnabled(false);
    const std::string path = ::testing::TempDir() + "disabled_segments.png";
    ASSERT_TRUE(control.renderToPng(path, 1));
    // Inside the selected segment, away from its title: the grey itself, not a faded tint.
    const auto fill = uikit::testing::pngPixel(path, 6, 14);
    ASSERT_TRUE(fill);
    EXPECT_NEAR(fill->red * 255, 0x8e, 1);
    EXPECT_NEAR(fill->green * 255, 0x8e, 1);
    EXPECT_NEAR(fill->blue * 255, 0x93, 1);
    EXPECT_NEAR(fill->alpha, 1, 0.01);
}

}  // namespace
