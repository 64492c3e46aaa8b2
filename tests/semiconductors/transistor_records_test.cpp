#include "semiconductors/transistor_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/property_list.h"

namespace {

using foundation::Value;
using semiconductors::Family;

Value fullRecord(Family family) {
    Value::Dictionary record;
    for (const auto& key : semiconductors::recordKeys(family)) {
        record[key.name] = key.kind == semiconductors::KeyKind::Number ? Value(7) : Value(std::string(key.name));
    }
    return Value(std::move(record));
}

struct FixedEntryCase {
    Family family;
    std::size_t count;
    std::vector<std::pair<std::size_t, std::string>> fixed;  // position, text
};

class HandOverShape : public ::testing::TestWithParam<FixedEntryCase> {};

TEST_P(HandOverShape, HasTheFamilysLengthAndFixedTexts) {
    const auto& c = GetParam();
    const auto params = semiconductors::handOver(c.family, fullRecord(c.family));
    ASSERT_EQ(params.size(), c.count);
    for (const auto& [position, text] : c.fixed) EXPECT_EQ(params[position], Value(text)) << position;
}

INSTANTIATE_TEST_SUITE_P(Families, HandOverShape,
                         ::testing::Values(FixedEntryCase{Family::IGBT, 20, {{0, "0"}, {1, "1"}, {3, "3"}}},
                                           FixedEntryCase{Family::Bipolar, 19, {{0, "material"}, {1, "1"}, {15, "15"}}},
                                           FixedEntryCase{Family::MOSFET, 22, {{0, "0"}}}));

TEST(HandOver, NumbersArriveAsTheirNumberObjectText) {
    auto igbt = fullRecord(Family::IGBT);
    igbt.set("powerc", 1200);
    igbt.set("ucesat", 0.8);
    igbt.set("freq", 1e8);
    igbt.set("cap", 2.2e-9);
    igbt.set("struct", "N");
    const auto params = semiconductors::handOver(Family::IGBT, igbt);
    EXPECT_EQ(params[4], Value("1200"));
    EXPECT_EQ(params[6], Value("0.8"));
    EXPECT_EQ(params[13], Value("100000000"));
    EXPECT_EQ(params[14], Value(2.2e-9));  // the record's own number
    EXPECT_EQ(params[2], Value("N"));

    auto bipolar = fullRecord(Family::Bipolar);
    bipolar.set("cob", 3e-12);
    const auto bipolarParams = semiconductors::handOver(Family::Bipolar, bipolar);
    EXPECT_DOUBLE_EQ(semiconductors::entryNumber(bipolarParams[11]), 3e-12);

    auto mosfet = fullRecord(Family::MOSFET);
    mosfet.set("type", 2);
    mosfet.set("struct", 1);
    const auto mosfetParams = semiconductors::handOver(Family::MOSFET, mosfet);
    EXPECT_EQ(mosfetParams[1], Value(2));
    EXPECT_EQ(mosfetParams[2], Value(1));
}

TEST(HandOver, AMissingKeyKeepsEveryLaterPosition) {
    auto igbt = fullRecord(Family::IGBT);
    igbt.erase("tr");
    igbt.set("tf", 250);
    igbt.erase("cap");
    const auto params = semiconductors::handOver(Family::IGBT, igbt);
    ASSERT_EQ(params.size(), 20u);
    EXPECT_EQ(params[11], Value(""));
    EXPECT_EQ(params[12], Value("250"));
    EXPECT_EQ(params[14], Value(0));  // a number object given as 0
    auto mosfet = fullRecord(Family::MOSFET);
    mosfet.erase("type");
    EXPECT_EQ(semiconductors::handOver(Family::MOSFET, mosfet)[1], Value(0));
}

TEST(HandOver, EntryReadingsTellTheNumberFromTheInteger) {
    EXPECT_DOUBLE_EQ(semiconductors::entryNumber(Value("0.5")), 0.5);
    EXPECT_EQ(semiconductors::entryInteger(Value("0.5")), 0);
    EXPECT_EQ(semiconductors::entryInteger(Value("12.7")), 12);
    EXPECT_DOUBLE_EQ(semiconductors::entryNumber(Value("3e-12")), 3e-12);
    EXPECT_EQ(semiconductors::entryInteger(Value("")), 0);
    EXPECT_DOUBLE_EQ(semiconductors::entryNumber(Value("abc")), 0);
}

TEST(Loading, ARootThatIsNoArrayOrNoPropertyListReadsAsDamaged) {
    for (const auto& root : {std::optional<Value>(), std::optional<Value>(Value(Value::Dictionary{{"a", 1}})),
                             std::optional<Value>(Value("text"))}) {
        const auto database = semiconductors::databaseFromRoot(Family::Bipolar, root);
        EXPECT_EQ(database.status, semiconductors::DatabaseStatus::Damaged);
        EXPECT_TRUE(database.records.empty());
        EXPECT_FALSE(database.reason.empty());
    }
    const std::string truncated = "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><dict><key>marking";
    EXPECT_FALSE(foundation::PropertyList::fromBytes(truncated));
}

TEST(Loading, SkipsWhatCannotBeShownAndNeutralisesWrongKinds) {
    const Value::Array elements{
        Value("2N3904"),
        Value(Value::Dictionary{{"marking", 3904}}),
        Value(Value::Dictionary{{"powerd", 1}}),
        Value(Value::Dictionary{{"marking", "BC547B"}, {"powerd", "0.5"}, {"manuf", 12}, {"source", "x"}, {"ucb", 50}}),
        Value(Value::Dictionary{{"marking", "<b>x</b> & y"}}),
    };
    const auto database = semiconductors::databaseFromRoot(Family::Bipolar, Value(elements));
    EXPECT_EQ(database.status, semiconductors::DatabaseStatus::Read);
    EXPECT_EQ(database.skipped, 3u);
    ASSERT_EQ(database.records.size(), 2u);
    const auto& record = database.records[0];
    EXPECT_EQ(record["powerd"], Value(0));  // text in a numeric key: not given
    EXPECT_EQ(record["manuf"], Value(""));  // a number in a text key: the empty text
    EXPECT_EQ(record["ucb"], Value(50));
    EXPECT_FALSE(record.contains("source"));
    EXPECT_FALSE(record.contains("uce"));  // absent stays absent
    EXPECT_EQ(semiconductors::recordMarking(database.records[1]), "<b>x</b> & y");
}

TEST(Loading, KeepsRepeatedPartNumbersInFileOrder) {
    const Value::Array elements{Value(Value::Dictionary{{"marking", "2N3055"}, {"manuf", "A"}}),
                                Value(Value::Dictionary{{"marking", "2N3055"}, {"manuf", "B"}})};
    const auto database = semiconductors::databaseFromRoot(Family::Bipolar, Value(elements));
    ASSERT_EQ(database.records.size(), 2u);
    EXPECT_EQ(database.records[0]["manuf"], Value("A"));
    EXPECT_EQ(database.records[1]["manuf"], Value("B"));
}

}  // namespace
