#include "calculators/passive/qrtx_capacitor_filter.h"

#include <gtest/gtest.h>

#include "platform/uikit/image.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

enum class Edited { Frequency, Capacitance };

const Shown k50Hz{"50", 0, "Hz"}, k12V{"12", 1, "V"};

// A case names what differs from a full-wave rectifier on 50 Hz, 1 A and 12 V with a 1 V ripple,
// whose frequency edit ends; every field is checked, the usual ones too.
struct FilterCase {
    const char* name;
    int64_t rectifier = 1;  // 0 half-wave, 1 full-wave, 2 three-phase
    Typed f{"50", 0}, c{}, i{"1", 2}, u{"12", 1}, du{"1", 2};
    Edited edited = Edited::Frequency;
    Shown shownF = k50Hz, shownC, shownU = k12V, shownRipple{"1", 2, "V"};
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }
};

class CapacitorFilterTest : public passive_test::ScreenTest<QRTXCapacitorFilter, ::testing::TestWithParam<FilterCase>> {
protected:
    CapacitorFilterTest() : ScreenTest("QRTXCapacitorFilter") {}
};

TEST_P(CapacitorFilterTest, ComputesAndClampsSilently) {
    const FilterCase& c = GetParam();
    passive_test::pick(*screen->segmentRectifierType, c.rectifier);
    passive_test::type(*screen->textF, *screen->segmentF, c.f);
    passive_test::type(*screen->textC, *screen->segmentC, c.c);
    passive_test::type(*screen->textI, *screen->segmentI, c.i);
    passive_test::type(*screen->textU, *screen->segmentU, c.u);
    passive_test::type(*screen->textdU, *screen->segmentdU, c.du);
    auto& edited = c.edited == Edited::Capacitance ? *screen->textC : *screen->textF;
    edited.sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);

    EXPECT_EQ(passive_test::shown(*screen->textF, *screen->segmentF, *screen->labelF), c.shownF);
    EXPECT_EQ(passive_test::shown(*screen->textC, *screen->segmentC, *screen->labelC), c.shownC);
    EXPECT_EQ(passive_test::shown(*screen->textU, *screen->segmentU, *screen->labelU), c.shownU);
    EXPECT_EQ(passive_test::shown(*screen->textdU, *screen->segmentdU, *screen->labeldU), c.shownRipple);
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

const FilterCase kCases[] = {
    {.name = "FullWave", .shownC = {"10", 2, "mF"}},
    {.name = "HalfWave", .rectifier = 0, .shownC = {"20", 2, "mF"}},
    {.name = "ThreePhase", .rectifier = 2, .shownC = {"6.667", 2, "mF"}},
    {.name = "RippleInPercent", .du = {"10", 3}, .shownC = {"8.333", 2, "mF"}, .shownRipple = {"10", 3, "%"}},
    {.name = "PercentAboveHundredIsU",
     .du = {"150", 3},
     .shownC = {"833.333", 1, "µF"},
     .shownRipple = {"100", 3, "%"}},
    {.name = "RippleAboveUIsU", .du = {"20", 2}, .shownC = {"833.333", 1, "µF"}, .shownRipple = {"12", 2, "V"}},
    {.name = "RippleCutToHundredVolts",
     .u = {"500", 1},
     .du = {"50", 3},
     .shownC = {"100", 1, "µF"},
     .shownU = {"500", 1, "V"},
     .shownRipple = {"20", 3, "%"}},
    {.name = "RippleFromCapacitance",
     .c = {"10", 2},
     .du = {},
     .edited = Edited::Capacitance,
     .shownC = {"10", 2, "mF"}},
    {.name = "RippleFromCapacitanceIsAtMostU",
     .c = {"1", 1},
     .du = {},
     .edited = Edited::Capacitance,
     .shownC = {"1", 1, "µF"},
     .shownRipple = {"12", 2, "V"}},
    {.name = "FrequencyAboveLimit", .f = {"60000", 0}, .shownF = {"30", 1, "kHz"}, .shownC = {"16.667", 1, "µF"}},
    {.name = "TeraFarad",
     .rectifier = 0,
     .f = {"0", 0},
     .i = {"1000", 2},
     .du = {"0", 0},
     .shownF = {"1", 0, "Hz"},
     .shownC = {"1e+12", 3, "F"},
     .shownRipple = {"0.001", 0, "µV"}},
    {.name = "HalfNanofarad", .f = {"1", 1}, .i = {"1", 0}, .shownF = {"1", 1, "kHz"}, .shownC = {"0.5", 0, "nF"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CapacitorFilterTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CapacitorFilter, OpensWithTheCapacitanceOfTheSceneTexts) {
    auto screen = passive_test::makeScreen<QRTXCapacitorFilter>("QRTXCapacitorFilter");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->textC->text(), "10");
    EXPECT_EQ(screen->labelC->text(), "mF");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

TEST(CapacitorFilter, RectifierKindChangesPictureAndRecomputesC) {
    passive_test::PhoneIdiom restore;
    for (const auto idiom : {uikit::UserInterfaceIdiom::Phone, uikit::UserInterfaceIdiom::Pad}) {
        uikit::Device::current().setUserInterfaceIdiom(idiom);
        auto screen = passive_test::makeScreen<QRTXCapacitorFilter>("QRTXCapacitorFilter");
        ASSERT_NE(screen, nullptr);
        const bool pad = idiom == uikit::UserInterfaceIdiom::Pad;
        const char* expected[][2] = {{"half-wave_rect.png", "half-wave_rect_iPad.png"},
                                     {"full-wave_rect.png", "full-wave_rect_iPad.png"},
                                     {"three-phase_rect.png", "three-phase_rect_iPad.png"}};
        const char* capacitance[] = {"20", "10", "6.667"};
        for (std::size_t kind : {2u, 0u, 1u}) {
            screen->segmentRectifierType->tapSegment(kind);
            ASSERT_NE(screen->imageScheme->image(), nullptr);
            EXPECT_EQ(screen->imageScheme->image()->name(), expected[kind][pad ? 1 : 0]);
            EXPECT_GT(screen->imageScheme->image()->size().width, 0);
            EXPECT_EQ(screen->textC->text(), capacitance[kind]);
        }
    }
}

TEST(CapacitorFilter, PercentRippleReadsBackFromItsText) {
    auto screen = passive_test::makeScreen<QRTXCapacitorFilter>("QRTXCapacitorFilter");
    ASSERT_NE(screen, nullptr);
    screen->segmentdU->tapSegment(QRTXCapacitorFilter::kPercentSegment);  // the typed 1 is now 1 %
    EXPECT_EQ(screen->textdU->text(), "1");
    EXPECT_EQ(screen->labeldU->text(), "%");
    EXPECT_NEAR(screen->dU, 0.12, 1e-9);
    EXPECT_EQ(screen->textC->text(), "83.333");
    EXPECT_EQ(screen->labelC->text(), "mF");
}

}  // namespace
