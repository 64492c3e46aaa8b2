#include "shell/icon_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using foundation::Value;

struct NameCase {
    const char* name;
    std::string icon;
    bool valid;
};

class IconNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(IconNames, PassOnlyPlainPictureNames) {
    EXPECT_EQ(others_icons::isValidIconName(GetParam().icon), GetParam().valid) << GetParam().icon;
    EXPECT_EQ(others_icons::validIconName(Value(GetParam().icon)).has_value(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IconNames,
    ::testing::Values(NameCase{"Plain", "coilwright.png", true}, NameCase{"OneLetter", "a.png", true},
                      NameCase{"Digits", "app2013.png", true}, NameCase{"UnderscoreAndDash", "pin_atlas-v2.png", true},
                      NameCase{"UpperExtension", "Coil.PNG", true}, NameCase{"InnerDots", "coil.v2.png", true},
                      NameCase{"Longest", std::string(124, 'a') + ".png", true},
                      NameCase{"TooLong", std::string(125, 'a') + ".png", false}, NameCase{"Empty", "", false},
                      NameCase{"ExtensionOnly", ".png", false}, NameCase{"TooShort", "png", false},
                      NameCase{"Hidden", ".coil.png", false}, NameCase{"ParentFolder", "../coil.png", false},
                      NameCase{"DeepParent", "../../../../tmp/x.png", false}, NameCase{"Absolute", "/etc/x.png", false},
                      NameCase{"InFolder", "icons/x.png", false}, NameCase{"Backslash", "..\\x.png", false},
                      NameCase{"PercentEncoded", "..%2Fx.png", false}, NameCase{"Space", "coil wright.png", false},
                      NameCase{"Retina", "coil@2x.png", false}, NameCase{"NotAPicture", "qrtx_others_web.plist", false},
                      NameCase{"OtherPicture", "coil.jpg", false}, NameCase{"NoExtension", "coilwright", false},
                      NameCase{"NulInside", std::string("a\0.png", 6), false},
                      NameCase{"NonAscii", "r\xc3\xa9sistance.png", false}, NameCase{"Newline", "coil\n.png", false}),
    [](const ::testing::TestParamInfo<NameCase>& p) { return std::string(p.param.name); });

TEST(IconName, ValuesOtherThanTextPassNothing) {
    for (const Value& v : {Value(), Value(5), Value(true), Value(Value::Array{Value("a.png")}), Value::data("a.png")}) {
        EXPECT_FALSE(others_icons::validIconName(v));
    }
}

TEST(IconName, TheTwinHasItsMarkBeforeTheExtension) {
    EXPECT_EQ(others_icons::retinaTwinName("coilwright.png"), "coilwright@2x.png");
    EXPECT_EQ(others_icons::retinaTwinName("a.PNG"), "a@2x.PNG");
    EXPECT_EQ(others_icons::retinaTwinName("png"), "");
    EXPECT_EQ(others_icons::retinaTwinName("../x.png"), "");
}

}  // namespace
