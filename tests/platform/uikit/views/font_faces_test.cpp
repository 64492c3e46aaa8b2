#include <gtest/gtest.h>

#include <string>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/font.h"

namespace {

TEST(FontFaces, NamedFontsAreDrawnWithAnInstalledFaceOfTheirWidthAndWeight) {
    struct Case {
        const char* name;
        const char* style;
        bool bold;
    };
    const Case cases[] = {
        {"HelveticaNeue-CondensedBold", "Condensed Bold", true},
        {"Futura-CondensedMedium", "Condensed", false},
        {"Helvetica-Bold", "Bold", true},
        {"HelveticaNeue", "Book", false},
    };
    for (const Case& c : cases) {
        const auto face = uikit::testing::drawnFace(uikit::Font::named(c.name, 14));
        EXPECT_EQ(face.family, "DejaVu Sans") << c.name;
        EXPECT_EQ(face.style, c.style) << c.name;
        EXPECT_EQ(face.bold, c.bold) << c.name;
    }
}

TEST(FontFaces, TheSystemFontIsDejaVuSans) {
    EXPECT_EQ(uikit::testing::drawnFace(uikit::Font::systemFont(17)).style, "Book");
    EXPECT_EQ(uikit::testing::drawnFace(uikit::Font::boldSystemFont(17)).style, "Bold");
}

}  // namespace
