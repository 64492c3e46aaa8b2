#include <gtest/gtest.h>

#include <filesystem>

#include "platform/graphics/context.h"
#include "platform/graphics/text_attributes.h"
#include "platform/uikit/view.h"
#include "tests/support/png_probe.h"

namespace {

const graphics::FontDescriptor kLabelFont = graphics::FontDescriptor::named("Futura-CondensedMedium", 10);

// The graphs' widest labels fit their rectangles in the condensed face, as on the phone.
TEST(TextDrawing, CondensedFaceFitsTheGraphLabels) {
    EXPECT_LE(graphics::textWidth("-200", kLabelFont), 22);
    EXPECT_LE(graphics::textWidth("-900°", kLabelFont), 22);
    EXPECT_LE(graphics::textWidth("100mHz", kLabelFont), 30);
    EXPECT_LE(graphics::textWidth("100kHz", kLabelFont), 30);
    // It is a face of its own, narrower than the system face.
    EXPECT_LT(graphics::textWidth("100mHz", kLabelFont),
              graphics::textWidth("100mHz", graphics::FontDescriptor::named("", 10)));
}

// A view that draws right-aligned, tail-truncated text at the top of rectangles.
class TextView : public uikit::View {
public:
    using uikit::View::View;
    void drawRect(graphics::Context& context, const uikit::Rect&) override {
        graphics::TextAttributes attributes;
        attributes.font = kLabelFont;
        attributes.paragraphStyle.alignment = graphics::TextAlignment::Right;
        attributes.paragraphStyle.lineBreakMode = graphics::LineBreakMode::TruncatingTail;
        context.drawInRect("100mHz", {10, 10, 60, 40}, attributes);
        attributes.foregroundColor = graphics::Color::rgba(1, 0, 0, 1);
        context.drawInRect("a much longer text than fits", {10, 60, 40, 40}, attributes);
    }
};

TEST(TextDrawing, RightAlignedAtTheTopInBlackUnlessColoured) {
    auto view = std::make_shared<TextView>(graphics::Rect{0, 0, 100, 110});
    view->setBackgroundColor(graphics::Color::whiteColor());
    const auto path = std::filesystem::path(ZELVOR_TEST_OUTPUT_DIR) / "text_drawing.png";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(view->renderToPng(path.string(), 1));
    const test_support::PngProbe probe(path.string());
    ASSERT_TRUE(probe.loaded());
    // Right half of the first rectangle's top line holds dark text; its left half and its lower part stay white.
    EXPECT_LT(probe.darkest(40, 10, 30, 12), 0.3);
    EXPECT_GT(probe.darkest(10, 10, 25, 12), 0.95);
    EXPECT_GT(probe.darkest(10, 26, 60, 20), 0.95);
    // The coloured text stays inside its rectangle: truncated, nothing right of it.
    EXPECT_TRUE(probe.anyNear(10, 60, 40, 12, graphics::Color::rgba(1, 0, 0), 0.3));
    EXPECT_GT(probe.darkest(51, 60, 49, 14), 0.95);
}

}  // namespace
