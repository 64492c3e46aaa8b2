#include "calculators/passive/qrtx_y_delta.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/calculators/passive/passive_test_support.h"

namespace {

using passive_test::Shown;

// Fields by index: 0 R1, 1 R2, 2 R3, 3 Ra, 4 Rb, 5 Rc.
struct Edit {
    int field;
    std::string text;
    int64_t segment;
};

struct YDeltaCase {
    const char* name;
    std::vector<Edit> edits;  // each one typed and ended in turn
    std::array<Shown, 6> shown;
    friend void PrintTo(const YDeltaCase& c, std::ostream* out) { *out << c.name; }
};

class YDelta : public passive_test::ScreenTest<QRTXYDelta> {
protected:
    YDelta() : ScreenTest("QRTXYDelta") {}

    uikit::TextField& field(int i) const {
        return *std::array<std::shared_ptr<uikit::TextField>, 6>{
            screen->textEditR1, screen->textEditR2, screen->textEditR3,
            screen->textEditRa, screen->textEditRb, screen->textEditRc}[static_cast<std::size_t>(i)];
    }
    uikit::SegmentedControl& segments(int i) const {
        return *std::array<std::shared_ptr<uikit::SegmentedControl>, 6>{
            screen->segmentR1, screen->segmentR2, screen->segmentR3,
            screen->segmentRa, screen->segmentRb, screen->segmentRc}[static_cast<std::size_t>(i)];
    }
    uikit::Label& unit(int i) const {
        return *std::array<std::shared_ptr<uikit::Label>,
                           6>{screen->labelR1, screen->labelR2, screen->labelR3,
                              screen->labelRa, screen->labelRb, screen->labelRc}[static_cast<std::size_t>(i)];
    }
    Shown shown(int i) const { return passive_test::shown(field(i), segments(i), unit(i)); }

    void edit(const Edit& e) {
        passive_test::pick(segments(e.field), e.segment);
        passive_test::enter(field(e.field), e.text);
    }
};

class YDeltaTest : public YDelta, public ::testing::WithParamInterface<YDeltaCase> {};

TEST_P(YDeltaTest, ConvertsFromTheEditedSide) {
    const YDeltaCase& c = GetParam();
    for (const Edit& e : c.edits) edit(e);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(i), c.shown[static_cast<std::size_t>(i)]) << "field " << i;
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

const Shown kOneKilo{"1", 1, "kΩ"}, kThreeKilo{"3", 1, "kΩ"};

INSTANTIATE_TEST_SUITE_P(
    Cases, YDeltaTest,
    ::testing::Values(
        YDeltaCase{"EqualStar", {{0, "1", 1}}, {kOneKilo, kOneKilo, kOneKilo, kThreeKilo, kThreeKilo, kThreeKilo}},
        YDeltaCase{
            "AndBack", {{0, "1", 1}, {3, "3", 1}}, {kOneKilo, kOneKilo, kOneKilo, kThreeKilo, kThreeKilo, kThreeKilo}},
        YDeltaCase{"TenTwentyThirty",
                   {{0, "10", 0}, {1, "20", 0}, {2, "30", 0}},
                   {Shown{"10", 0, "Ω"}, Shown{"20", 0, "Ω"}, Shown{"30", 0, "Ω"}, Shown{"110", 0, "Ω"},
                    Shown{"55", 0, "Ω"}, Shown{"36.667", 0, "Ω"}}},
        YDeltaCase{"ZeroIsClampedSilently",
                   {{1, "0", 1}},
                   {kOneKilo, Shown{"0.001", 0, "Ω"}, kOneKilo, kOneKilo, Shown{"1000", 2, "MΩ"}, kOneKilo}},
        YDeltaCase{"UpperClampBeforeTheStar",
                   {{3, "20", 2}},
                   {Shown{"0.899", 0, "Ω"}, Shown{"2.998", 1, "kΩ"}, Shown{"2.998", 1, "kΩ"}, Shown{"10", 2, "MΩ"},
                    kThreeKilo, kThreeKilo}},
        YDeltaCase{
            "OhmsShownInKilo", {{0, "1000", 0}}, {kOneKilo, kOneKilo, kOneKilo, kThreeKilo, kThreeKilo, kThreeKilo}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(YDelta, LoadReadsTheSceneButConvertsNothing) {
    EXPECT_NEAR(screen->r1, 1000, 1e-3);
    EXPECT_NEAR(screen->ra, 3000, 1e-3);
    EXPECT_EQ(screen->textEditRa->text(), "3");
    EXPECT_TRUE(screen->unconnectedOutlets().empty());
}

TEST_F(YDelta, OnlyTheEditedFieldIsRead) {
    passive_test::put(*screen->textEditR2, "5");  // typed but not ended: not read
    passive_test::enter(*screen->textEditR1, "2");
    EXPECT_EQ(screen->textEditR2->text(), "1");
    EXPECT_EQ(screen->textEditRa->text(), "2.5");  // (2 + 2 + 1) / 2 kΩ
    EXPECT_EQ(screen->textEditRb->text(), "5");
    EXPECT_EQ(screen->textEditRc->text(), "5");
}

TEST_F(YDelta, ChangingAMultiplierConvertsItsSide) {
    screen->segmentRa->tapSegment(2);  // Ra: 3 MΩ
    EXPECT_EQ(screen->textEditR2->text(), "2.994");
    EXPECT_EQ(screen->labelR2->text(), "kΩ");
}

// Alternating edits with extreme values drive the unclamped results out of the range of a
// double; a field then stays empty instead of showing "inf" or "nan".
TEST_F(YDelta, ResultsOutOfRangeAreLeftEmpty) {
    const std::array<std::shared_ptr<uikit::TextField>, 6> fields{screen->textEditR1, screen->textEditR2,
                                                                  screen->textEditR3, screen->textEditRa,
                                                                  screen->textEditRb, screen->textEditRc};
    bool empty = false;
    for (int round = 0; round < 60 && !empty; ++round) {
        passive_test::pick(*screen->segmentR1, 2);
        passive_test::enter(*screen->textEditR1, "10");
        passive_test::pick(*screen->segmentRc, 0);
        passive_test::enter(*screen->textEditRc, "0.001");
        for (const auto& f : fields) {
            const std::string text = f->text();
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            empty = empty || text.empty();
        }
    }
    EXPECT_TRUE(empty);
}

}  // namespace
