// The range form's pieces: plain-decimal echoes, bound reading with floors, limits and rounding,
// the exchange of bounds, and the predicate group with its clauses and blank pieces.

#include "ui/range_search_form.h"

#include <gtest/gtest.h>

#include "engine/calculator.h"

namespace {

TEST(RangeSearchForm, PlainDecimalNeverUsesTheExponentForm) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    for (const Case& c : {Case{4e7, 5, "40000000"}, Case{0.00005, 5, "0.00005"}, Case{1.600000001, 4, "1.6"},
                          Case{12345.0000001, 5, "12345"}, Case{99999.7, 5, "100000"}, Case{0.0005, 5, "0.0005"},
                          Case{4e10, 4, "40000000000"}, Case{151, 4, "151"}}) {
        EXPECT_EQ(ui::plainDecimal(c.value, c.digits), c.text) << c.value;
    }
}

TEST(RangeSearchForm, ReadingAppliesPowerWholeNumbersFloorAndLimit) {
    Calculator calculator;
    ui::RangeParameter frequency = ui::plainRange("freq", 4e10, 5);
    frequency.power = 3;
    frequency.floor = 1000;
    EXPECT_EQ(ui::readBound(calculator, frequency, "0.5"), 0);
    EXPECT_NEAR(ui::readBound(calculator, frequency, "20"), 20000, 1e-3);
    EXPECT_EQ(ui::readBound(calculator, frequency, "50000000"), 4e10);
    ui::RangeParameter temperature = ui::plainRange("tj", 500, 4);
    temperature.wholeNumber = true;
    EXPECT_EQ(ui::readBound(calculator, temperature, "150.5"), 151);
    EXPECT_EQ(ui::readBound(calculator, temperature, ""), 0);
}

TEST(RangeSearchForm, BoundsAreExchangedOnlyWhenBothAreSet) {
    ui::RangeBounds both{100, 10, false};
    ui::orderBounds(both);
    EXPECT_EQ(both.minimum, 10);
    EXPECT_EQ(both.maximum, 100);
    ui::RangeBounds onlyMinimum{100, 0, false};
    ui::orderBounds(onlyMinimum);
    EXPECT_EQ(onlyMinimum.minimum, 100);
    EXPECT_EQ(onlyMinimum.maximum, 0);
}

TEST(RangeSearchForm, GroupsJoinTheirClausesAndBlankPieces) {
    const auto power = ui::plainRange("powerd", 5000, 4);
    EXPECT_EQ(ui::predicateGroup(power, {0, 0, true}), "");
    EXPECT_EQ(ui::predicateGroup(power, {10, 0, true}), " && (powerd >= 10 || powerd == 0)");
    EXPECT_EQ(ui::predicateGroup(power, {0, 150, false}), " && (powerd <= 150 && powerd != 0)");
    EXPECT_EQ(ui::predicateGroup(power, {10, 150, false}), " && (powerd >= 10 && powerd <= 150 && powerd != 0)");
    ui::RangeParameter period;
    period.minimumClause = "(f >= %g || t <= %g || u <= %g)";
    period.maximumLone = "(f <= %g || t >= %g || u >= %g)";
    period.numbers = ui::ClauseNumbers::BoundThenPeriodNs;
    EXPECT_EQ(ui::predicateGroup(period, {0, 5000, true}), " && ((f <= 5000 || t >= 200000 || u >= 200000))");
    EXPECT_EQ(ui::fillNumbers("a %g b %g", {1e8, 4.7e-9}), "a 1e+08 b 4.7e-09");
}

}  // namespace
