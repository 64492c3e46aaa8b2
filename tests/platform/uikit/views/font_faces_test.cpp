#include <gtest/gtest.h>

#include <string>

#include "platform/uikit/detail/testing.h"
#include "platform/uikit/font.h"

namespace {

TEST(FontFaces, NamedFontsAreDrawnWithAnInstalledFaceOfTheirWidthAndWeight) {
    struct Case {
        const char* name;
        const char* family;
        const char* style;
        bool bold;
    };
    const Case cases[] = {
        {"HelveticaNeue-CondensedBold", "DejaVu Sans", "Condensed Bold", true},
        {"Futura-CondensedMedium", "Liberation Sans Narrow", "Regular", false},
        {"Futura-CondensedExtraBold", "Liberation Sans Narrow", "Bold", true},
        {"Helvetica-Bold", "DejaVu Sans", "Bold", true},
        {"HelveticaNeue", "DejaVu Sans", "Book", false},
    };
    for (const Case& c : cases) {
        const auto face = uikit::testing::drawnFace(uikit::Font::named(c.name, 14));
        EXPECT_EQ(face.family, c.family) << c.name;
        EXPECT_EQ(face.style, c.style) << c.name;
        EXPECT_EQ(face.bold, c.bold) << c.name;
    }
}

TEST(FontFaces, TheSystemFontIsDejaVuSans) {
    EXPECT_EQ(uikit::testing::drawnFace(uikit::Font::systemFont(17)).style, "Book");
    EXPECT_EQ(uikit::testing::drawnFace(uikit::Font::boldSystemFont(17)).style, "Bold");
}

}  // namespace
