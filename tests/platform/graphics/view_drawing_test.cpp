#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "platform/graphics/context.h"
#include "platform/graphics/recorded_drawing.h"
#include "platform/uikit/detail/testing.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/view.h"
#include "tests/support/recording_context.h"

namespace {

// Draws one thick line in its colour and counts its drawing passes.
class LineView : public uikit::View {
public:
    using uikit::View::View;
    void drawRect(graphics::Context& context, const uikit::Rect& rect) override {
        ++passes;
        context.setStrokeColor(color);
        context.setLineWidth(10);
        context.moveToPoint(0, rect.height / 2);
        context.addLineToPoint(rect.width, rect.height / 2);
        context.strokePath();
    }
    graphics::Color color = graphics::Color::rgba(1, 0, 0, 1);
    int passes = 0;
};

std::string outputPath(const std::string& name) {
    const auto folder = std::filesystem::path(ZELVOR_TEST_OUTPUT_DIR) / "view_drawing";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The colour at the middle of the view as rendered now.
graphics::Color middle(const uikit::View& view) {
    // One file per test: the tests of this file may run side by side.
    const std::string path =
        outputPath(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    EXPECT_TRUE(view.renderToPng(path, 1));
    const auto size = view.bounds().size();
    return uikit::testing::pngPixel(path, static_cast<int>(size.width / 2), static_cast<int>(size.height / 2))
        .value_or(graphics::Color::clear());
}

bool isRed(const graphics::Color& c) { return c.red > 0.9 && c.blue < 0.1; }
bool isBlue(const graphics::Color& c) { return c.blue > 0.9 && c.red < 0.1; }

TEST(ViewDrawing, KeepsTheLastDrawingUntilARedrawIsAsked) {
    LineView view(uikit::Rect{0, 0, 40, 20});
    EXPECT_TRUE(isRed(middle(view)));
    const int passes = view.passes;
    view.color = graphics::Color::rgba(0, 0, 1, 1);
    EXPECT_TRUE(isRed(middle(view)));  // shown again as drawn, without asking the view
    EXPECT_EQ(view.passes, passes);
    view.setNeedsDisplay();
    EXPECT_TRUE(isBlue(middle(view)));
    EXPECT_EQ(view.passes, passes + 1);
}

TEST(ViewDrawing, ANewSizeDrawsAfresh) {
    LineView view(uikit::Rect{0, 0, 40, 20});
    EXPECT_TRUE(isRed(middle(view)));
    view.color = graphics::Color::rgba(0, 0, 1, 1);
    view.setFrame({0, 0, 60, 20});
    EXPECT_TRUE(isBlue(middle(view)));
}

TEST(ViewDrawing, ARedrawAskedWhileHiddenHappensWhenShown) {
    auto parent = std::make_shared<uikit::View>(uikit::Rect{0, 0, 40, 20});
    auto view = std::make_shared<LineView>(uikit::Rect{0, 0, 40, 20});
    parent->addSubview(view);
    EXPECT_TRUE(isRed(middle(*parent)));
    view->setHidden(true);
    view->color = graphics::Color::rgba(0, 0, 1, 1);
    view->setNeedsDisplay();
    const int passes = view->passes;
    EXPECT_FALSE(isBlue(middle(*parent)));
    EXPECT_EQ(view->passes, passes);  // a hidden view is not drawn
    view->setHidden(false);
    EXPECT_TRUE(isBlue(middle(*parent)));
}

TEST(ViewDrawing, ARecordedDrawingReplaysItsCallsInOrder) {
    graphics::RecordedDrawing drawing;
    LineView view(uikit::Rect{0, 0, 40, 20});
    view.drawRect(drawing, view.bounds());
    graphics::TextAttributes attributes;
    attributes.paragraphStyle.alignment = graphics::TextAlignment::Right;
    drawing.drawInRect("1kHz", {1, 2, 30, 10}, attributes);
    test_support::RecordingContext replayed;
    drawing.replay(replayed);
    ASSERT_EQ(replayed.paths.size(), 1u);
    EXPECT_EQ(replayed.paths[0].color, graphics::Color::rgba(1, 0, 0, 1));
    EXPECT_EQ(replayed.paths[0].width, 10);
    ASSERT_EQ(replayed.paths[0].subpaths.size(), 1u);
    EXPECT_EQ(replayed.paths[0].subpaths[0].size(), 2u);
    ASSERT_EQ(replayed.texts.size(), 1u);
    EXPECT_EQ(replayed.texts[0].text, "1kHz");
    EXPECT_EQ(replayed.texts[0].rect, (graphics::Rect{1, 2, 30, 10}));
    EXPECT_EQ(replayed.texts[0].attributes, attributes);
}

// A selector turned a quarter turn clockwise stands upright, first segment at the top, and a
// click selects the segment under it.
TEST(ViewDrawing, ATurnedSelectorStandsAndIsHitWhereItIsShown) {
    auto parent = std::make_shared<uikit::View>(uikit::Rect{0, 0, 200, 200});
    auto selector = std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"R", "C", "f"});
    selector->setFrame({50, 85, 90, 30});
    parent->addSubview(selector);
    selector->setRotation(std::numbers::pi / 2);
    const graphics::Rect shown = uikit::testing::widgetGeometry(*selector);
    EXPECT_NEAR(shown.x, 80, 1);
    EXPECT_NEAR(shown.y, 55, 1);
    EXPECT_NEAR(shown.width, 30, 1);
    EXPECT_NEAR(shown.height, 90, 1);
    EXPECT_EQ(selector->frame(), (graphics::Rect{50, 85, 90, 30}));  // the frame stays the view's own

    uikit::testing::click(*parent, {95, 60});
    EXPECT_EQ(selector->selectedSegmentIndex(), 0);
    uikit::testing::click(*parent, {95, 138});
    EXPECT_EQ(selector->selectedSegmentIndex(), 2);
    uikit::testing::click(*parent, {95, 100});
    EXPECT_EQ(selector->selectedSegmentIndex(), 1);

    // Drawn upright: the selected middle segment's tint fills the middle of the turned extent.
    const std::string path = outputPath("turned_selector.png");
    ASSERT_TRUE(parent->renderToPng(path, 1));
    const auto tint = uikit::testing::pngPixel(path, 85, 100);
    ASSERT_TRUE(tint);
    EXPECT_GT(tint->blue, 0.8);
    EXPECT_LT(tint->red, 0.3);
    // Beside the turned extent, where the unturned frame would be, nothing is drawn.
    const auto beside = uikit::testing::pngPixel(path, 55, 100);
    ASSERT_TRUE(beside);
    EXPECT_LT(beside->alpha, 0.1);
}

}  // namespace
