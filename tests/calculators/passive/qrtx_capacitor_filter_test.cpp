#include "calculators/passive/qrtx_capacitor_filter.h"

#include <gtest/gtest.h>

#include "platform/uikit/image.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

enum class Edited { Frequency, Capacitance };

struct FilterCase {
    const char* name;
    int64_t rectifier;  // 0 half-wave, 1 full-wave, 2 three-phase
    Typed f, c, i, u, du;
    Edited edited;
    Shown shownF, shownC, shownU, shownRipple;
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

const Shown k50Hz{"50", 0, "Hz"}, k12V{"12", 1, "V"};

INSTANTIATE_TEST_SUITE_P(Cases, CapacitorFilterTest,
                         ::testing::Values(FilterCase{"FullWave",
                                                      1,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"1", 2},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"10", 2, "mF"},
                                                      k12V,
                                                      {"1", 2, "V"}},
                                           FilterCase{"HalfWave",
                                                      0,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"1", 2},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"20", 2, "mF"},
                                                      k12V,
                                                      {"1", 2, "V"}},
                                           FilterCase{"ThreePhase",
                                                      2,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"1", 2},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"6.667", 2, "mF"},
                                                      k12V,
                                                      {"1", 2, "V"}},
                                           FilterCase{"RippleInPercent",
                                                      1,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"10", 3},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"8.333", 2, "mF"},
                                                      k12V,
                                                      {"10", 3, "%"}},
                                           FilterCase{"PercentAboveHundredIsU",
                                                      1,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"150", 3},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"833.333", 1, "µF"},
                                                      k12V,
                                                      {"100", 3, "%"}},
                                           FilterCase{"RippleAboveUIsU",
                                                      1,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"20", 2},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"833.333", 1, "µF"},
                                                      k12V,
                                                      {"12", 2, "V"}},
                                           FilterCase{"RippleCutToHundredVolts",
                                                      1,
                                                      {"50", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"500", 1},
                                                      {"50", 3},
                                                      Edited::Frequency,
                                                      k50Hz,
                                                      {"100", 1, "µF"},
                                                      {"500", 1, "V"},
                                                      {"20", 3, "%"}},
                                           FilterCase{"RippleFromCapacitance",
                                                      1,
                                                      {"50", 0},
                                                      {"10", 2},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"", 0},
                                                      Edited::Capacitance,
                                                      k50Hz,
                                                      {"10", 2, "mF"},
                                                      k12V,
                                                      {"1", 2, "V"}},
                                           FilterCase{"RippleFromCapacitanceIsAtMostU",
                                                      1,
                                                      {"50", 0},
                                                      {"1", 1},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"", 0},
                                                      Edited::Capacitance,
                                                      k50Hz,
                                                      {"1", 1, "µF"},
                                                      k12V,
                                                      {"12", 2, "V"}},
                                           FilterCase{"FrequencyAboveLimit",
                                                      1,
                                                      {"60000", 0},
                                                      {"", 0},
                                                      {"1", 2},
                                                      {"12", 1},
                                                      {"1", 2},
                                                      Edited::Frequency,
                                                      {"30", 1, "kHz"},
                                                      {"16.667", 1, "µF"},
                                                      k12V,
                                                      {"1", 2, "V"}},
                                           FilterCase{"TeraFarad",
                                                      0,
                                                      {"0", 0},
                                                      {"", 0},
                                                      {"1000", 2},
                                                      {"12", 1},
                                                      {"0", 0},
                                                      Edited::Frequency,
                                                      {"1", 0, "Hz"},
                                                      {"1e+12", 3, "F"},
                                                      k12V,
                                                      {"0.001", 0, "µV"}},
                                           FilterCase{"HalfNanofarad",
                                                      1,
                                                      {"1", 1},
                                                      {"", 0},
                                                      {"1", 0},
                                                      {"12", 1},
                                                      {"1", 2},
                                                      Edited::Frequency,
                                                      {"1", 1, "kHz"},
                                                      {"0.5", 0, "nF"},
                                                      k12V,
                                                      {"1", 2, "V"}}),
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
