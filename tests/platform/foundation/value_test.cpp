#include "platform/foundation/value.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include "tests/support/case_names.h"

namespace foundation {
namespace {

Value sampleRecord() {
    Value::Dictionary d;
    d["name"] = "IRG4PC50UD";
    d["vce"] = 600;
    d["ic"] = 27.0;
    d["new"] = true;
    d["sublist"] = Value::Array{Value("a"), Value(2)};
    return Value(std::move(d));
}

TEST(Value, TypedQueriesAnswerNothingForTheWrongKind) {
    const Value record = sampleRecord();
    EXPECT_TRUE(record.isDictionary());
    EXPECT_EQ(record.asString(), nullptr);
    EXPECT_EQ(record.asArray(), nullptr);
    EXPECT_EQ(record.at(0), Value());  // a dictionary has no index

    const Value& name = record["name"];
    ASSERT_NE(name.asString(), nullptr);
    EXPECT_EQ(*name.asString(), "IRG4PC50UD");
    EXPECT_EQ(name.asInteger(), nullptr);
    EXPECT_EQ(name.integerOr(-7), -7);
    EXPECT_EQ(name["anything"], Value());

    EXPECT_EQ(record["vce"].integerOr(0), 600);
    EXPECT_EQ(record["vce"].stringOr("none"), "none");
    EXPECT_DOUBLE_EQ(record["vce"].realOr(0), 600.0);
    EXPECT_TRUE(record["missing"].isNull());
    EXPECT_EQ(record.find("missing"), nullptr);
    EXPECT_FALSE(record.contains("missing"));
    EXPECT_TRUE(record.contains("ic"));
}

TEST(Value, ArrayAccessIsBoundsChecked) {
    const Value record = sampleRecord();
    const Value& list = record["sublist"];
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(list.at(0).stringOr(""), "a");
    EXPECT_EQ(list.at(1).integerOr(0), 2);
    EXPECT_TRUE(list.at(2).isNull());
    EXPECT_TRUE(list.at(static_cast<std::size_t>(-1)).isNull());
    EXPECT_EQ(Value(5).count(), 0u);
}

TEST(Value, RealsConvertToIntegersWithoutUndefinedBehaviour) {
    EXPECT_EQ(Value(2.9).integerOr(0), 2);
    EXPECT_EQ(Value(-2.9).integerOr(0), -2);
    EXPECT_EQ(Value(std::nan("")).integerOr(42), 42);
    EXPECT_EQ(Value(1e300).integerOr(0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Value(-std::numeric_limits<double>::infinity()).integerOr(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()).integerOr(0), std::numeric_limits<std::int64_t>::max());
}

struct TruthCase {
    Value value;
    bool expected;
};

void PrintTo(const TruthCase& c, std::ostream* out) {
    const Value& v = c.value;
    if (v.isBool()) {
        *out << "boolean " << (v.boolOr(false) ? "true" : "false");
    } else if (v.isInteger()) {
        *out << "integer " << v.integerOr(0);
    } else if (v.isReal()) {
        *out << "real " << testsupport::shortestText(v.realOr(0));
    } else if (v.isString()) {
        *out << "string \"" << v.stringOr("") << '"';
    } else if (v.isArray()) {
        *out << "array";
    } else {
        *out << "null";
    }
}

class ValueTruth : public ::testing::TestWithParam<TruthCase> {};

TEST_P(ValueTruth, BoolValueReadsAsThePlatformDoes) { EXPECT_EQ(GetParam().value.boolValue(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Kinds, ValueTruth,
                         ::testing::Values(TruthCase{Value(true), true}, TruthCase{Value(false), false},
                                           TruthCase{Value(1), true}, TruthCase{Value(0), false},
                                           TruthCase{Value(-3), true}, TruthCase{Value(0.0), false},
                                           TruthCase{Value(0.5), true}, TruthCase{Value("YES"), true},
                                           TruthCase{Value("true"), true}, TruthCase{Value("  007"), true},
                                           TruthCase{Value("no"), false}, TruthCase{Value("0"), false},
                                           TruthCase{Value(), false}, TruthCase{Value(Value::Array{}), false}),
                         testsupport::PrintedCaseName());

TEST(Value, IntegerAndDoubleValueReadStrings) {
    EXPECT_EQ(Value("  12abc").integerValue(), 12);
    EXPECT_EQ(Value("x").integerValue(), 0);
    EXPECT_DOUBLE_EQ(Value("3.5e2V").doubleValue(), 350.0);
    EXPECT_EQ(Value(true).integerValue(), 1);
}

TEST(Value, WritersKeepOtherKindsUnchanged) {
    Value v;
    EXPECT_TRUE(v.set("b", 2));
    EXPECT_TRUE(v.set("a", "x"));
    EXPECT_TRUE(v.set("b", 3));  // replaces
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v["b"].integerOr(0), 3);
    EXPECT_FALSE(v.append(1));
    EXPECT_TRUE(v.erase("a"));
    EXPECT_FALSE(v.erase("a"));

    Value list;
    EXPECT_TRUE(list.append(1));
    EXPECT_FALSE(list.set("k", 1));
    Value text("t");
    EXPECT_FALSE(text.set("k", 1));
    EXPECT_EQ(text, Value("t"));
}

TEST(Value, EqualityIsDeepAndKindStrict) {
    EXPECT_EQ(sampleRecord(), sampleRecord());
    Value changed = sampleRecord();
    changed.asDictionary()->at("sublist").asArray()->at(1) = Value(3);
    EXPECT_NE(changed, sampleRecord());
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("abc"), Value::data("abc"));
    EXPECT_EQ(Value(Date(5.0)), Value(Date(5.0)));
}

}  // namespace
}  // namespace foundation
