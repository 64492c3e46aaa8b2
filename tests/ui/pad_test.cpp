#include "ui/pad.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/uikit/device.h"
#include "tests/support/case_names.h"

namespace {

class PadIdiom : public ::testing::Test {
protected:
    void TearDown() override { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone); }
};

struct NameCase {
    const char* name;
    const char* prefixedOnPad;
    const char* suffixedOnPad;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PadNames : public PadIdiom, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PadNames, ChangeOnlyOnAPad) {
    const NameCase& c = GetParam();
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
    EXPECT_FALSE(ui::isPad());
    EXPECT_EQ(ui::padPrefixed(c.name), c.name);
    EXPECT_EQ(ui::padSuffixed(c.name), c.name);

    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    EXPECT_TRUE(ui::isPad());
    EXPECT_EQ(ui::padPrefixed(c.name), c.prefixedOnPad);
    EXPECT_EQ(ui::padSuffixed(c.name), c.suffixedOnPad);
}

INSTANTIATE_TEST_SUITE_P(Names, PadNames,
                         ::testing::Values(NameCase{"half-wave_rect.png", "iPad_half-wave_rect.png",
                                                    "half-wave_rect_iPad.png"},
                                           NameCase{"QRTXIGBTDetails", "iPad_QRTXIGBTDetails", "QRTXIGBTDetails_iPad"},
                                           NameCase{"78xx", "iPad_78xx", "78xx_iPad"},
                                           NameCase{"band.v2.png", "iPad_band.v2.png", "band.v2_iPad.png"}),
                         testsupport::PrintedCaseName());

}  // namespace
