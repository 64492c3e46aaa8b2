#include "platform/foundation/property_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "tests/platform/foundation/temp_home.h"
#include "tests/support/case_names.h"

namespace foundation {
namespace {

using foundation::testing::readBytes;
using foundation::testing::TempDir;
using foundation::testing::writeBytes;

// A binary list made by another tool: {blob: <00 01 ff>, hfe: 110.5, list: ["a", 1, {k: "v"}],
// name: "BC547", neg: -12, ok: true, text: "Ω µ ✓", vce: 45, when: 2015-12-29 10:30:00 UTC}.
const unsigned char kBinary[] = {
    0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd9, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a,
    0x0b, 0x0c, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x54, 0x62, 0x6c, 0x6f, 0x62, 0x53, 0x68, 0x66, 0x65, 0x54, 0x6c,
    0x69, 0x73, 0x74, 0x54, 0x6e, 0x61, 0x6d, 0x65, 0x53, 0x6e, 0x65, 0x67, 0x52, 0x6f, 0x6b, 0x54, 0x74, 0x65, 0x78,
    0x74, 0x53, 0x76, 0x63, 0x65, 0x54, 0x77, 0x68, 0x65, 0x6e, 0x43, 0x00, 0x01, 0xff, 0x23, 0x40, 0x5b, 0xa0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0xa3, 0x0d, 0x0e, 0x0f, 0x51, 0x61, 0x10, 0x01, 0xd1, 0x10, 0x11, 0x51, 0x6b, 0x51, 0x76,
    0x55, 0x42, 0x43, 0x35, 0x34, 0x37, 0x13, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xf4, 0x09, 0x65, 0x03, 0xa9,
    0x00, 0x20, 0x00, 0xb5, 0x00, 0x20, 0x27, 0x13, 0x10, 0x2d, 0x33, 0x41, 0xbc, 0x32, 0x98, 0x28, 0x00, 0x00, 0x00,
    0x08, 0x1b, 0x20, 0x24, 0x29, 0x2e, 0x32, 0x35, 0x3a, 0x3e, 0x43, 0x47, 0x50, 0x54, 0x56, 0x58, 0x5b, 0x5d, 0x5f,
    0x65, 0x6e, 0x6f, 0x7a, 0x7c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x85};

std::string binaryBytes() { return std::string(reinterpret_cast<const char*>(kBinary), sizeof kBinary); }

Value expectedSample() {
    Value::Dictionary d;
    d["blob"] = Value::data(std::string("\x00\x01\xff", 3));
    d["hfe"] = 110.5;
    d["list"] = Value::Array{Value("a"), Value(1), Value(Value::Dictionary{{"k", Value("v")}})};
    d["name"] = "BC547";
    d["neg"] = -12;
    d["ok"] = true;
    d["text"] = "\u03a9 \u00b5 \u2713";
    d["vce"] = 45;
    d["when"] = Date(1451385000.0);
    return Value(std::move(d));
}

TEST(PropertyList, ReadsBinaryLists) {
    const auto value = PropertyList::fromBytes(binaryBytes());
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, expectedSample());
}

// Dates are absolute: the local time zone must not shift them on the way in or out.
TEST(PropertyList, XmlRoundTripKeepsEveryKindInAnyTimeZone) {
    foundation::testing::ScopedEnv tz("TZ", std::string("America/New_York"));
    tzset();
    TempDir dir;
    const std::string path = dir / "sample.plist";
    ASSERT_TRUE(PropertyList::writeFile(expectedSample(), path));
    EXPECT_NE(readBytes(path).find("<?xml"), std::string::npos);
    const auto back = PropertyList::readFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, expectedSample());
    EXPECT_NE(readBytes(path).find("2015-12-29T10:30:00Z"), std::string::npos);
}

TEST(PropertyList, RealsAndLargeIntegersSurviveXml) {
    Value::Array numbers{Value(0.1),
                         Value(1.0 / 3.0),
                         Value(-2.5e-300),
                         Value(6.02214076e23),
                         Value(std::numeric_limits<std::int64_t>::min()),
                         Value(std::numeric_limits<std::int64_t>::max())};
    const auto xml = PropertyList::toXml(Value(numbers));
    ASSERT_TRUE(xml);
    const auto back = PropertyList::fromBytes(*xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Value(numbers)) << *xml;
}

TEST(PropertyList, XmlEscapesMarkupInText) {
    const Value tricky(Value::Dictionary{{"a<b>&\"c\"", Value("</string><integer>1</integer> & more")}});
    const auto xml = PropertyList::toXml(tricky);
    ASSERT_TRUE(xml);
    EXPECT_EQ(PropertyList::fromBytes(*xml), tricky);
}

TEST(PropertyList, ReadsListsWrittenByHand) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>0001</key>
	<dict>
		<key>name_en</key><string>Tools &amp; more</string>
		<key>sublist</key>
		<array>
			<dict><key>name</key><string>Zelvor</string><key>new</key><integer>1</integer>
			<key>price</key><false/></dict>
		</array>
	</dict>
</dict>
</plist>
)";
    const auto value = PropertyList::fromBytes(xml);
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["0001"]["name_en"].stringOr(""), "Tools & more");
    const Value& item = (*value)["0001"]["sublist"].at(0);
    EXPECT_EQ(item["new"].integerOr(0), 1);
    EXPECT_EQ(item["price"].asBool() ? *item["price"].asBool() : true, false);
}

TEST(PropertyList, RefusesWhatCannotBeAPropertyList) {
    EXPECT_FALSE(PropertyList::toXml(Value()));
    EXPECT_FALSE(PropertyList::toXml(Value(Value::Array{Value(1), Value()})));
    EXPECT_FALSE(PropertyList::toXml(Value(std::string("a\0b", 3))));
    EXPECT_FALSE(PropertyList::toXml(Value(Date(1e12))));  // past what the format's dates hold

    TempDir dir;
    const std::string path = dir / "keep.plist";
    ASSERT_TRUE(PropertyList::writeFile(Value(Value::Array{Value(1)}), path));
    const std::string before = readBytes(path);
    EXPECT_FALSE(PropertyList::writeFile(Value(Value::Array{Value()}), path));
    EXPECT_EQ(readBytes(path), before);
}

TEST(PropertyList, WriteIntoMissingFolderFails) {
    TempDir dir;
    EXPECT_FALSE(PropertyList::writeFile(Value(1), dir / "no/such/list.plist"));
}

TEST(PropertyList, RootKindIsChecked) {
    TempDir dir;
    ASSERT_TRUE(PropertyList::writeFile(Value(Value::Array{Value("x")}), dir / "array.plist"));
    EXPECT_FALSE(PropertyList::readDictionary(dir / "array.plist"));
    ASSERT_TRUE(PropertyList::readArray(dir / "array.plist"));
    EXPECT_EQ(PropertyList::readArray(dir / "array.plist")->size(), 1u);
    EXPECT_FALSE(PropertyList::readDictionary(dir / "missing.plist"));
}

using Input = testsupport::Named<std::string>;

class DamagedPropertyList : public ::testing::TestWithParam<Input> {};

TEST_P(DamagedPropertyList, ReadsAsNothing) {
    EXPECT_FALSE(PropertyList::fromBytes(GetParam().value));
    TempDir dir;
    writeBytes(dir / "bad.plist", GetParam().value);
    EXPECT_FALSE(PropertyList::readFile(dir / "bad.plist"));
}

std::string truncatedBinary(std::size_t keep) { return binaryBytes().substr(0, keep); }

std::string corruptedTrailer() {
    std::string b = binaryBytes();
    b[b.size() - 2] = '\x40';  // the offset table now lies past the end
    return b;
}

// A dictionary whose key is the integer 7: the binary format allows it, a property list does not.
std::string integerKeyBinary() {
    return "bplist00\xd1\x01\x02\x10\x07\x51\x76\x08\x0b\x0d" + std::string(6, '\0') + "\x01\x01" +
           std::string(7, '\0') + "\x03" + std::string(15, '\0') + "\x0f";
}

std::string deeplyNestedXml() {
    std::string s = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    for (int i = 0; i < 100000; ++i) s += "<array>";
    for (int i = 0; i < 100000; ++i) s += "</array>";
    return s + "</plist>";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedPropertyList,
    ::testing::Values(Input{"Empty", std::string()}, Input{"BinaryHeaderAlone", std::string("bplist00")},
                      Input{"BinaryCutAt100", truncatedBinary(100)}, Input{"BinaryCutAt180", truncatedBinary(180)},
                      Input{"CorruptedTrailer", corruptedTrailer()}, Input{"IntegerKeyBinary", integerKeyBinary()},
                      Input{"Json", std::string("{\"json\": true}")},
                      Input{"PngHeader", std::string("\x89PNG\r\n\x1a\n", 8)},
                      Input{"XmlCutInADictionary", std::string("<?xml version=\"1.0\"?><plist><dict><key>a</key>")},
                      Input{"XmlStringClosedByDict",
                            std::string("<?xml version=\"1.0\"?><plist><dict><key>a</key><string>x</dict></plist>")},
                      Input{"XmlMismatchedTags", std::string("<plist><integer>12</string></plist>")},
                      Input{"XmlNestedTooDeep", deeplyNestedXml()}),
    testsupport::PrintedCaseName());

}  // namespace
}  // namespace foundation
