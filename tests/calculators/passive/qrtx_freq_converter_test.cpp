#include "calculators/passive/qrtx_freq_converter.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;
using passive_test::Typed;

// A case names what differs from the frequency's edit ending with T and λ typed 1 in their second
// units; the three rows are checked in every case.
struct FreqCase {
    const char* name;
    int64_t edited = 0;  // 0 f, 1 T, 2 λ
    Typed f, t{"1", 1}, l{"1", 1};
    Shown shownF, shownT, shownL;
    std::array<std::string, 4> fractions;  // empty: not checked
    std::vector<std::string> alerts;
    friend void PrintTo(const FreqCase& c, std::ostream* out) { *out << c.name; }
};

class FreqConverter : public passive_test::ScreenTest<QRTXFreqConverter> {
protected:
    FreqConverter() : ScreenTest("QRTXFreqConverter") {}
};

class FreqConverterTest : public FreqConverter, public ::testing::WithParamInterface<FreqCase> {};

TEST_P(FreqConverterTest, ConvertsFromTheEditedQuantity) {
    const FreqCase& c = GetParam();
    passive_test::type(*screen->textEditF, *screen->segmentF, c.f);
    passive_test::type(*screen->textEditT, *screen->segmentT, c.t);
    passive_test::type(*screen->textEditL, *screen->segmentL, c.l);
    uikit::TextField* fields[] = {screen->textEditF.get(), screen->textEditT.get(), screen->textEditL.get()};
    fields[c.edited]->sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);

    EXPECT_EQ(passive_test::shown(*screen->textEditF, *screen->segmentF, *screen->labelFm), c.shownF);
    EXPECT_EQ(passive_test::shown(*screen->textEditT, *screen->segmentT, *screen->labelTm), c.shownT);
    EXPECT_EQ(passive_test::shown(*screen->textEditL, *screen->segmentL, *screen->labelLm), c.shownL);
    const uikit::Label* labels[] = {screen->labelL2.get(), screen->labelL4.get(), screen->labelL8.get(),
                                    screen->labelL16.get()};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!c.fractions[k].empty()) {
            EXPECT_EQ(labels[k]->text(), c.fractions[k]);
        }
    }
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

const std::string kF = "f (frequerency) can't be ZERO", kT = "T (period) can't be ZERO",
                  kL = "λ (lenght of wave) can't be ZERO";

const FreqCase kCases[] = {
    {.name = "FiftyHertz",
     .f = {"50", 0},
     .shownF = {"50", 0, "Hz"},
     .shownT = {"20", 2, "ms"},
     .shownL = {"5.996", 3, "Mm"},
     .fractions = {"λ / 2 = 2.998 Mm", "λ / 4 = 1.499 Mm", "λ / 8 = 749.481 km", "λ / 16 = 374.741 km"}},
    // The typed 1 kHz reads a hair above 1000 Hz, so T is a hair below 1 ms: shown as 1000 µs.
    {.name = "OneKilohertz",
     .f = {"1", 1},
     .shownF = {"1", 1, "kHz"},
     .shownT = {"1000", 1, "µs"},
     .shownL = {"299.792", 2, "km"},
     .fractions = {"", "", "", "λ / 16 = 18.737 km"}},
    {.name = "EmptyFrequency",
     .f = {},
     .shownF = {"0.001", 0, "Hz"},
     .shownT = {"1000", 3, "s"},
     .shownL = {"299792", 3, "Mm"},
     .alerts = {kF}},
    {.name = "FrequencyAboveLimit",
     .f = {"5000", 3},
     .shownF = {"1000", 3, "GHz"},
     .shownT = {"0.001", 0, "ns"},
     .shownL = {"0.3", 0, "mm"}},
    {.name = "ZeroPeriod",
     .edited = 1,
     .f = {"1", 0},
     .t = {"0", 0},
     .shownF = {"1000", 3, "GHz"},
     .shownT = {"0.001", 0, "ns"},
     .shownL = {"0.3", 0, "mm"},
     .alerts = {kT}},
    {.name = "ZeroWavelength",
     .edited = 2,
     .f = {"1", 0},
     .l = {"0", 0},
     .shownF = {"299792", 3, "GHz"},
     .shownT = {"0", 0, "ns"},
     .shownL = {"0.001", 0, "mm"},
     .alerts = {kL}},
    {.name = "ClearedFieldsAlertInOrder",
     .f = {},
     .t = {},
     .l = {},
     .shownF = {"0.001", 0, "Hz"},
     .shownT = {"1000", 3, "s"},
     .shownL = {"299792", 3, "Mm"},
     .alerts = {kL, kF, kT}},
    {.name = "KilohertzTypedInHertz",
     .f = {"1500", 0},
     .shownF = {"1.5", 1, "kHz"},
     .shownT = {"666.667", 1, "µs"},
     .shownL = {"199.862", 2, "km"}},
    {.name = "WavelengthOfOneMetre",
     .edited = 2,
     .f = {"1", 0},
     .shownF = {"299.792", 2, "MHz"},
     .shownT = {"3.336", 0, "ns"},
     .shownL = {"1", 1, "m"},
     .fractions = {"λ / 2 = 500 mm", "λ / 4 = 250 mm", "λ / 8 = 125 mm", "λ / 16 = 62.5 mm"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FreqConverterTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FreqConverter, OpensWithPeriodAndWavelengthOfTheSceneFrequency) {
    EXPECT_EQ(screen->textEditT->text(), "20");
    EXPECT_EQ(screen->textEditL->text(), "5.996");
    EXPECT_EQ(screen->labelL8->text(), "λ / 8 = 749.481 km");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

TEST_F(FreqConverter, MultiplierChangeConvertsFromItsQuantity) {
    screen->segmentF->tapSegment(2);  // the same 50, now in MHz
    EXPECT_EQ(screen->textEditT->text(), "20");
    EXPECT_EQ(screen->labelTm->text(), "ns");
    EXPECT_EQ(screen->textEditL->text(), "5.996");
    EXPECT_EQ(screen->labelLm->text(), "m");
}

// A sender that is no control counts as tag 0: the frequency was edited.
TEST_F(FreqConverter, SenderWithoutTagConvertsTheFrequency) {
    passive_test::put(*screen->textEditF, "1");
    passive_test::pick(*screen->segmentF, 2);
    screen->performSelector("keyboardClose:", nullptr);
    EXPECT_EQ(screen->textEditL->text(), "299.792");
    EXPECT_EQ(screen->labelLm->text(), "m");
}

}  // namespace
