#include "ui/scaled_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "ui/parameter_alert.h"

namespace {

// A resistance field as the parallel-resistors screen has it: segments mΩ, Ω, kΩ, MΩ.
const ui::ScaledFieldDescription kResistance{
    .segmentZeroExponent = -3,
    .minExponent = -3,
    .maxExponent = 6,
    .parser = ui::FieldParser::FourDigits,
    .normalizer = ui::FieldNormalizer::UpToMega,
    .subUnits = true,
    .decimals = 3,
    .unitTexts = {{-3, "m\u03A9"}, {0, "\u03A9"}, {3, "k\u03A9"}, {6, "M\u03A9"}},
    .minimum = 1e-6,
    .minimumMessage = "R1 can't be ZERO",
};

// The same field read to 7 digits and shown plain: "%g" of the unrounded quotient.
const ui::ScaledFieldDescription kPlainResistance = [] {
    ui::ScaledFieldDescription description = kResistance;
    description.parser = ui::FieldParser::SevenDigits;
    description.decimals = std::nullopt;
    return description;
}();

// A voltage field with an upper limit: V and kV only.
const ui::ScaledFieldDescription kVoltage{
    .segmentZeroExponent = 0,
    .minExponent = 0,
    .maxExponent = 3,
    .subUnits = false,
    .unitTexts = {{0, "V"}, {3, "kV"}},
    .maximum = 30,
    .maximumMessage = "Vin can't be more than 30V!",
};

// Limits whose replacement for a low value lies above the upper limit show the order: lower
// limit first, then the upper one.
const ui::ScaledFieldDescription kCrossedLimits{
    .segmentZeroExponent = 0,
    .minExponent = 0,
    .maxExponent = 3,
    .unitTexts = {{0, "V"}, {3, "kV"}},
    .minimum = 10,
    .minimumReplacement = 50,
    .minimumMessage = "low",
    .maximum = 40,
    .maximumMessage = "high",
};

class ScaledFieldTest : public ::testing::Test {
protected:
    void SetUp() override { uikit::AlertView::discardAllForTesting(); }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }

    ui::ScaledField field(const ui::ScaledFieldDescription& description) {
        return ui::ScaledField(description, text, segments, unit, exponent);
    }

    static std::vector<std::string> alertMessages() {
        std::vector<std::string> messages;
        for (const auto& alert : uikit::AlertView::pendingAlerts()) {
            EXPECT_EQ(alert->title(), "Error in parameters");
            messages.push_back(alert->message());
        }
        return messages;
    }

    Calculator calculator;
    std::shared_ptr<uikit::TextField> text = std::make_shared<uikit::TextField>();
    std::shared_ptr<uikit::SegmentedControl> segments =
        std::make_shared<uikit::SegmentedControl>(std::vector<std::string>{"m\u03A9", "\u03A9", "k\u03A9", "M\u03A9"});
    std::shared_ptr<uikit::Label> unit = std::make_shared<uikit::Label>();
    int64_t exponent = 99;
    ui::ParameterAlert alerts{std::weak_ptr<uikit::AlertViewDelegate>()};
};

// Typed text and segment in; after the reading and showing steps: text, segment, exponent, unit
// label and the alerts raised.
struct ReadShowCase {
    const char* name;
    friend void PrintTo(const ReadShowCase& c, std::ostream* out) { *out << c.name; }
    const ui::ScaledFieldDescription* description;
    const char* typed;
    int64_t segment;
    double value;  // read
    const char* shown;
    int64_t shownSegment;
    int64_t shownExponent;
    const char* unitText;
    std::vector<std::string> alerts;
};

class ScaledFieldReadShow : public ScaledFieldTest, public ::testing::WithParamInterface<ReadShowCase> {};

TEST_P(ScaledFieldReadShow, ReadsClampsAndShows) {
    const ReadShowCase& c = GetParam();
    text->setText(c.typed);
    segments->setSelectedSegmentIndex(c.segment);
    const ui::ScaledField f = field(*c.description);
    const double value = f.read(calculator, &alerts);
    EXPECT_NEAR(value, c.value, std::abs(c.value) * 1e-6);
    f.show(calculator, value);
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(segments->selectedSegmentIndex(), c.shownSegment);
    EXPECT_EQ(exponent, c.shownExponent);
    EXPECT_EQ(unit->text(), c.unitText);
    EXPECT_EQ(alertMessages(), c.alerts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledFieldReadShow,
    ::testing::Values(
        ReadShowCase{"OhmsBecomeKiloohms", &kResistance, "4700", 1, 4700, "4.7", 2, 3, "k\u03A9", {}},
        ReadShowCase{"KiloohmsStay", &kResistance, "4.7", 2, 4700, "4.7", 2, 3, "k\u03A9", {}},
        ReadShowCase{
            "ZeroIsReplacedAndReported", &kResistance, "0", 1, 1e-6, "0.001", 0, -3, "m\u03A9", {"R1 can't be ZERO"}},
        ReadShowCase{
            "EmptyIsReplacedAndReported", &kResistance, "", 2, 1e-6, "0.001", 0, -3, "m\u03A9", {"R1 can't be ZERO"}},
        ReadShowCase{"OneMilliohm", &kResistance, "1", 0, 1e-3, "1", 0, -3, "m\u03A9", {}},
        ReadShowCase{"MegaohmsAboveTheTopSegment", &kResistance, "2000", 3, 2e9, "2000", 3, 6, "M\u03A9", {}},
        ReadShowCase{"FourDigitsKept", &kResistance, "1234567", 1, 1.235e6, "1.235", 3, 6, "M\u03A9", {}},
        ReadShowCase{"PlainShowsTheDouble", &kPlainResistance, "1234.5", 1, 1234.5, "1.2345", 2, 3, "k\u03A9", {}},
        ReadShowCase{"UpperLimit", &kVoltage, "45", 0, 30, "30", 0, 0, "V", {"Vin can't be more than 30V!"}},
        ReadShowCase{
            "UpperLimitFromKilovolts", &kVoltage, "1", 1, 30, "30", 0, 0, "V", {"Vin can't be more than 30V!"}},
        ReadShowCase{"WithinLimits", &kVoltage, "12", 0, 12, "12", 0, 0, "V", {}},
        ReadShowCase{"LowerLimitThenUpper", &kCrossedLimits, "5", 0, 40, "40", 0, 0, "V", {"low", "high"}}),
    [](const ::testing::TestParamInfo<ReadShowCase>& p) { return std::string(p.param.name); });

TEST_F(ScaledFieldTest, ReadingTakesTheExponentOfTheSegment) {
    text->setText("2.2");
    segments->setSelectedSegmentIndex(2);
    const ui::ScaledField f = field(kResistance);
    EXPECT_EQ(f.exponentFromSegment(), 3);
    EXPECT_EQ(exponent, 3);
    EXPECT_NEAR(f.readUnclamped(calculator), 2200, 1e-3);
}

TEST_F(ScaledFieldTest, ReadingWithoutAlertsClampsSilently) {
    text->setText("0");
    segments->setSelectedSegmentIndex(1);
    EXPECT_DOUBLE_EQ(field(kResistance).read(calculator), 1e-6);
    EXPECT_TRUE(alertMessages().empty());
}

// Shown values: a computed result goes through the showing step alone.
struct ShowCase {
    double value;
    const char* shown;
    int64_t segment;
    const char* unitText;
};

class ScaledFieldShow : public ScaledFieldTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ScaledFieldShow, PicksSegmentTextAndUnit) {
    const ShowCase& c = GetParam();
    const ui::ScaledField f = field(kResistance);
    f.show(calculator, c.value);
    EXPECT_EQ(text->text(), c.shown);
    EXPECT_EQ(f.formatted(calculator, c.value), c.shown);
    EXPECT_EQ(segments->selectedSegmentIndex(), c.segment);
    EXPECT_EQ(exponent, 3 * c.segment - 3);
    EXPECT_EQ(unit->text(), c.unitText);
}

INSTANTIATE_TEST_SUITE_P(Values, ScaledFieldShow,
                         ::testing::Values(ShowCase{2e9, "2000", 3, "M\u03A9"}, ShowCase{5e-4, "0.5", 0, "m\u03A9"},
                                           ShowCase{9.9e3, "9.9", 2, "k\u03A9"}, ShowCase{99, "99", 1, "\u03A9"},
                                           ShowCase{1e-6, "0.001", 0, "m\u03A9"}, ShowCase{3.3e6, "3.3", 3, "M\u03A9"},
                                           ShowCase{2351.5, "2.352", 2, "k\u03A9"}));

TEST_F(ScaledFieldTest, AZeroShowsWithoutItsSign) {
    const ui::ScaledField f = field(kResistance);
    for (const double zero : {-0.0, -1e-12}) {  // a negative zero, and a value rounded to zero from below
        f.show(calculator, zero);
        EXPECT_EQ(text->text(), "0") << zero;
    }
}

// Nothing infinite or undefined reaches the display: the text is left empty and the segment,
// exponent and unit stay as they were.
class ScaledFieldNonFinite : public ScaledFieldTest, public ::testing::WithParamInterface<double> {};

TEST_P(ScaledFieldNonFinite, LeavesTheTextEmpty) {
    const ui::ScaledField f = field(kResistance);
    f.show(calculator, 4700);
    f.show(calculator, GetParam());
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(f.formatted(calculator, GetParam()), "");
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    EXPECT_EQ(exponent, 3);
    EXPECT_EQ(unit->text(), "k\u03A9");
}

INSTANTIATE_TEST_SUITE_P(Values, ScaledFieldNonFinite,
                         ::testing::Values(std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN()));

TEST_F(ScaledFieldTest, AHugeFiniteValueShowsNoInfinity) {
    const ui::ScaledField f = field(kResistance);
    f.show(calculator, 1e300);
    EXPECT_EQ(text->text().find("inf"), std::string::npos);
    EXPECT_EQ(text->text().find("nan"), std::string::npos);
    EXPECT_EQ(segments->selectedSegmentIndex(), 3);
}

TEST_F(ScaledFieldTest, UnitLabelFollowsTheExponentVariable) {
    const ui::ScaledField f = field(kResistance);
    exponent = 0;
    f.showUnit();
    EXPECT_EQ(unit->text(), "\u03A9");
    unit->setText("kept");
    exponent = 9;  // no text for it
    f.showUnit();
    EXPECT_EQ(unit->text(), "kept");
}

// Result labels: a computed figure under the prefix a field of the description would show it with.
const ui::ScaledFieldDescription kPowerFigure{
    .minExponent = -6,
    .maxExponent = 9,
    .normalizer = ui::FieldNormalizer::UpToGiga,
    .decimals = 2,
    .unitTexts = {{-6, "\u00B5W"}, {-3, "mW"}, {0, "W"}, {3, "kW"}, {6, "MW"}}};
const ui::ScaledFieldDescription kPlainFigure{
    .minExponent = 0, .maxExponent = 3, .decimals = std::nullopt, .unitTexts = {{0, " V"}, {3, " kV"}}};

struct PrefixedCase {
    const char* name;
    const ui::ScaledFieldDescription* description;
    double value;
    const char* shown;  // with the format "P = %g"
    int64_t exponent;
    friend void PrintTo(const PrefixedCase& c, std::ostream* out) { *out << c.name; }
};

class PrefixedLabel : public ScaledFieldTest, public ::testing::WithParamInterface<PrefixedCase> {};

TEST_P(PrefixedLabel, ShowsTheMantissaAndTheUnitOfItsPrefix) {
    const PrefixedCase& c = GetParam();
    uikit::Label label;
    EXPECT_EQ(ui::showPrefixed(label, calculator, *c.description, "P = %g", c.value), c.exponent);
    EXPECT_EQ(label.text(), c.shown);
    const ui::PrefixedValue split = ui::splitPrefixed(calculator, *c.description, c.value);
    EXPECT_TRUE(split.finite);
    EXPECT_EQ(split.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixedLabel,
    ::testing::Values(PrefixedCase{"Kilowatts", &kPowerFigure, 1234.5, "P = 1.23kW", 3},
                      PrefixedCase{"GigawattsWithoutAUnitText", &kPowerFigure, 2.5e9, "P = 2.5", 9},
                      PrefixedCase{"NanowattsClampedToMicro", &kPowerFigure, 2e-9, "P = 0\u00B5W", -6},
                      PrefixedCase{"NegativeZeroShowsWithoutSign", &kPowerFigure, -1e-12, "P = 0\u00B5W", -6},
                      PrefixedCase{"Zero", &kPowerFigure, 0, "P = 0W", 0},
                      PrefixedCase{"PlainMantissaUnrounded", &kPlainFigure, 1234.5678, "P = 1.23457 kV", 3},
                      PrefixedCase{"KilovoltsAboveTheRange", &kPlainFigure, 5e6, "P = 5000 kV", 3}),
    [](const ::testing::TestParamInfo<PrefixedCase>& p) { return std::string(p.param.name); });

class PrefixedLabelNonFinite : public ScaledFieldTest, public ::testing::WithParamInterface<double> {};

TEST_P(PrefixedLabelNonFinite, EmptiesTheLabel) {
    uikit::Label label;
    label.setText("P = 1W");
    EXPECT_EQ(ui::showPrefixed(label, calculator, kPowerFigure, "P = %g", GetParam()), 0);
    EXPECT_EQ(label.text(), "");
    EXPECT_FALSE(ui::splitPrefixed(calculator, kPowerFigure, GetParam()).finite);
}

INSTANTIATE_TEST_SUITE_P(Values, PrefixedLabelNonFinite,
                         ::testing::Values(std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::max()));

// A diameter of one fixed unit, typed and written back in mm; its imperial twin is typed in
// inches (25.4 mm each) and clamped in metres after the conversion.
TEST(FixedUnitField, ReadsWithTheTypedScaleBeforeTheClampsAndWritesBackScaled) {
    Calculator calculator;
    ui::ScaledFieldDescription millimetres = ui::fixedUnitField(-3);
    millimetres.parser = ui::FieldParser::SevenDigits;
    millimetres.decimals = 4;
    millimetres.minimum = 1e-6;
    millimetres.maximum = 0.1;
    millimetres.shownScale = 1000;
    ui::ScaledFieldDescription inches = millimetres;
    inches.typedScale = 25.4;
    inches.shownScale = 1000 / 25.4;

    auto field = std::make_shared<uikit::TextField>();
    field->setText("2");
    // The reader lifts its value by a hair above what is typed.
    EXPECT_NEAR(ui::readFixedUnit(calculator, millimetres, field), 0.002, 1e-11);
    EXPECT_NEAR(ui::readFixedUnit(calculator, inches, field), 0.0508, 1e-10);
    field->setText("5");  // 127 mm: above the 100 mm limit only in inches
    EXPECT_NEAR(ui::readFixedUnit(calculator, millimetres, field), 0.005, 1e-11);
    EXPECT_DOUBLE_EQ(ui::readFixedUnit(calculator, inches, field), 0.1);

    EXPECT_EQ(ui::fixedUnitText(calculator, millimetres, 0.0508), "50.8");
    EXPECT_EQ(ui::fixedUnitText(calculator, inches, 0.0508), "2");
    EXPECT_EQ(ui::fixedUnitText(calculator, inches, std::numeric_limits<double>::infinity()), "");
    ui::ScaledFieldDescription area = ui::fixedUnitField(-6);
    area.decimals = 6;
    area.shownScale = 1e6;
    area.shownFormat = "%.6f";
    EXPECT_EQ(ui::fixedUnitText(calculator, area, 1.5e-6), "1.500000");
    area.decimals.reset();  // plain: the scaled value unrounded
    EXPECT_EQ(ui::fixedUnitText(calculator, area, 1.2345678e-6), "1.234568");
}

}  // namespace
