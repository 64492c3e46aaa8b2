#include "platform/uikit/text_view.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/uikit/font.h"

namespace {

TEST(TextView, HoldsReadOnlyTextWithItsStyle) {
    uikit::TextView view(uikit::Rect{0, 0, 120, 60});
    EXPECT_FALSE(view.isEditable());
    EXPECT_EQ(view.text(), "");
    view.setText("Power transformers\nup to 100 kHz");
    EXPECT_EQ(view.text(), "Power transformers\nup to 100 kHz");
    view.setFont(uikit::Font::italicSystemFont(13));
    EXPECT_EQ(view.font(), uikit::Font::italicSystemFont(13));
    view.setTextColor(uikit::Color::darkGray());
    EXPECT_EQ(view.textColor(), uikit::Color::darkGray());
    const double two = view.contentHeight();
    view.setText(std::string(400, 'x'));  // one long word wraps at the view's width
    EXPECT_GT(view.contentHeight(), two);
    view.setText("");
    EXPECT_EQ(view.text(), "");
}

TEST(Font, ItalicIsItsOwnFace) {
    const auto italic = uikit::Font::italicSystemFont(14);
    EXPECT_TRUE(italic.italic);
    EXPECT_FALSE(italic.bold);
    EXPECT_EQ(italic.pointSize, 14);
    EXPECT_NE(italic, uikit::Font::systemFont(14));
    EXPECT_FALSE(uikit::Font::boldSystemFont(14).italic);
}

}  // namespace
