#include "shell/others_refresh.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/property_list.h"
#include "platform/foundation/user_defaults.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_home.h"
#include "tests/support/case_names.h"
#include "tests/support/test_pictures.h"

namespace {

using foundation::Value;
namespace refresh = others_refresh;

Value item(const std::string& name, Value::Dictionary extra = {}) {
    Value::Dictionary fields{{"name", Value(name)}};
    for (auto& [key, value] : extra) fields[key] = std::move(value);
    return Value(std::move(fields));
}

Value section(Value::Array items, Value::Dictionary extra = {}) {
    extra["sublist"] = Value(std::move(items));
    return Value(std::move(extra));
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

void PrintTo(const IntCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class IntValue : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntValue, ReadsTheLeadingNumberAsThePlatformDoes) {
    EXPECT_EQ(refresh::intValue(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, IntValue,
                         ::testing::Values(IntCase{"20240315", 20240315}, IntCase{"20240315\n", 20240315},
                                           IntCase{" \t\r\n20240315", 20240315}, IntCase{"+12", 12},
                                           IntCase{"-12", -12}, IntCase{"12abc", 12}, IntCase{"abc", 0}, IntCase{"", 0},
                                           IntCase{"- 5", 0}, IntCase{"2147483647", INT_MAX},
                                           IntCase{"2147483648", INT_MAX}, IntCase{"99999999999999999999", INT_MAX},
                                           IntCase{"-2147483648", INT_MIN}, IntCase{"-99999999999", INT_MIN}),
                         testsupport::PrintedCaseName());

struct StampCase {
    std::int32_t stamp;
    bool valid;
};

void PrintTo(const StampCase& c, std::ostream* out) { *out << c.stamp; }

class Stamps : public ::testing::TestWithParam<StampCase> {};

TEST_P(Stamps, AreRealDatesWrittenAsYyyyMMdd) {
    EXPECT_EQ(refresh::isValidStamp(GetParam().stamp), GetParam().valid) << GetParam().stamp;
}

INSTANTIATE_TEST_SUITE_P(Dates, Stamps,
                         ::testing::Values(StampCase{20120101, true}, StampCase{20191231, true},
                                           StampCase{20200101, true},  // refused before: the range ended in 2019
                                           StampCase{20240229, true}, StampCase{20230229, false},
                                           StampCase{20241301, false}, StampCase{20240001, false},
                                           StampCase{20240132, false}, StampCase{20240100, false},
                                           StampCase{99991231, true}, StampCase{10000101, true},
                                           StampCase{9991231, false}, StampCase{100000101, false}, StampCase{0, false},
                                           StampCase{-20240315, false}, StampCase{INT_MAX, false}),
                         testsupport::PrintedCaseName());

TEST(OthersRefresh, TodayIsWrittenAsYyyyMMdd) {
    const auto noon = foundation::startOfDay(
        std::chrono::year_month_day{std::chrono::year{2031}, std::chrono::month{7}, std::chrono::day{4}});
    ASSERT_TRUE(noon);
    foundation::Date::setNowForTesting(noon->addingTimeInterval(12 * 3600));
    EXPECT_EQ(refresh::todayStamp(), "20310704");
    foundation::Date::setNowForTesting(std::nullopt);
}

TEST(OthersRefresh, ResourceURLsAreOnTheUpdatePathWithEncodedNames) {
    EXPECT_EQ(refresh::updateResourceURL("http://127.0.0.1:8080", "last_update.js"),
              "http://127.0.0.1:8080/updates/last_update.js");
    EXPECT_EQ(refresh::updateResourceURL("https://updates.zelvor.example/", "coil@2x.png"),
              "https://updates.zelvor.example/updates/coil%402x.png");
    EXPECT_EQ(refresh::updateResourceURL("https://updates.zelvor.example", "a b/../c?.png"),
              "https://updates.zelvor.example/updates/a%20b%2F..%2Fc%3F.png");
    EXPECT_EQ(refresh::updateResourceURL("ftp://updates.zelvor.example", "a.png"), std::nullopt);
    EXPECT_EQ(refresh::updateResourceURL("updates.zelvor.example", "a.png"), std::nullopt);
    EXPECT_EQ(refresh::updateResourceURL("https://updates.zelvor.example", ""), std::nullopt);
}

TEST(OthersRefresh, TheHostOfAnAddressIsWhatTheMonitorWatches) {
    EXPECT_EQ(refresh::hostOfURL("https://updates.zelvor.example"), "updates.zelvor.example");
    EXPECT_EQ(refresh::hostOfURL("http://127.0.0.1:41234/x"), "127.0.0.1");
    EXPECT_EQ(refresh::hostOfURL("http://user@host.example:80/"), "host.example");
    EXPECT_EQ(refresh::hostOfURL("http://[::1]:8080/"), "::1");
    EXPECT_EQ(refresh::hostOfURL("file:///etc"), std::nullopt);
}

TEST(OthersRefresh, TheUpdateHostIsASettingWithAWebDefault) {
    testsupport::TemporaryHome home;
    auto& defaults = foundation::UserDefaults::standard();
    EXPECT_EQ(refresh::updateHostURL(), refresh::kDefaultUpdateHost);
    defaults.setObject(refresh::kUpdateHostKey, Value("http://127.0.0.1:9000"));
    EXPECT_EQ(refresh::updateHostURL(), "http://127.0.0.1:9000");
    for (const Value& bad : {Value("file:///tmp"), Value("javascript:alert(1)"), Value(""), Value(12)}) {
        defaults.setObject(refresh::kUpdateHostKey, bad);
        EXPECT_EQ(refresh::updateHostURL(), refresh::kDefaultUpdateHost);
    }
}

TEST(OthersRefresh, OnlyWebLinksAreOpened) {
    EXPECT_TRUE(refresh::isWebLink(Value("https://store.zelvor.example/apps/a")));
    EXPECT_TRUE(refresh::isWebLink(Value("HTTP://store.zelvor.example/")));
    for (const Value& link : {Value("javascript:alert(1)"), Value("file:///etc/passwd"), Value("tel:1"),
                              Value("mailto:a@b.c"), Value("//store.zelvor.example"), Value(""), Value(), Value(3)}) {
        EXPECT_FALSE(refresh::isWebLink(link));
    }
}

TEST(OthersRefresh, PicturesMustStartAsAPng) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01", 20);
    EXPECT_TRUE(refresh::looksLikePng(png));
    EXPECT_FALSE(refresh::looksLikePng(png.substr(0, 15)));
    EXPECT_FALSE(refresh::looksLikePng("<html><body>Not Found</body></html>"));
    EXPECT_FALSE(refresh::looksLikePng(std::string("\xff\xd8\xff\xe0", 4) + std::string(20, 'j')));
    std::string noHeader = png;
    noHeader[12] = 'X';
    EXPECT_FALSE(refresh::looksLikePng(noHeader));
}

TEST(OthersRefresh, ListShapesAreCheckedWhole) {
    const Value good(Value::Dictionary{{"0001", section({item("A", {{"descr_en", Value("d")},
                                                                    {"icon", Value("a.png")},
                                                                    {"link", Value("https://x.example")},
                                                                    {"price", Value(true)},
                                                                    {"new", Value(1)},
                                                                    {"overnew", Value(false)},
                                                                    {"extra", Value(2.5)}})},
                                                        {{"name_en", Value("Tools")}, {"order", Value(3)}})},
                                       {"0002", section({})}});
    EXPECT_TRUE(refresh::hasListShape(good));
    EXPECT_TRUE(refresh::hasListShape(Value(Value::Dictionary{})));
    EXPECT_FALSE(refresh::hasListShape(Value(Value::Array{})));
    EXPECT_FALSE(refresh::hasListShape(Value("list")));

    Value::Array tooMany(refresh::kMaximumItemsPerSection + 1, item("A"));
    EXPECT_FALSE(refresh::hasListShape(Value(Value::Dictionary{{"0001", section(tooMany)}})));
    Value::Dictionary sections;
    for (std::size_t i = 0; i <= refresh::kMaximumSections; ++i) sections[std::to_string(i)] = section({item("A")});
    EXPECT_FALSE(refresh::hasListShape(Value(sections)));
}

TEST(OthersRefresh, ADownloadedBodyIsAListOnlyWhenItParsesAndHasTheShape) {
    const Value list(Value::Dictionary{{"0001", section({item("A")})}});
    const auto xml = foundation::PropertyList::toXml(list);
    ASSERT_TRUE(xml);
    EXPECT_EQ(refresh::parseDownloadedList(*xml),
              list.asDictionary() ? std::optional(*list.asDictionary()) : std::nullopt);
    EXPECT_FALSE(refresh::parseDownloadedList(xml->substr(0, xml->size() / 2)));
    EXPECT_FALSE(refresh::parseDownloadedList("<html><body>Service unavailable</body></html>"));
    EXPECT_FALSE(refresh::parseDownloadedList(""));
    const auto array = foundation::PropertyList::toXml(Value(Value::Array{list}));
    EXPECT_FALSE(refresh::parseDownloadedList(*array));
}

TEST(OthersRefresh, AListThatCannotBeStoredIsRejectedWithItsReason) {
    // A binary list whose entry's name, in UTF-16, holds a NUL: it reads, but could never be
    // written out.
    const std::string nul(
        "bplist00\xd1\x01\x02\x54\x30\x30\x30\x31\xd1\x03\x04\x57\x73\x75\x62\x6c\x69\x73\x74\xa1\x05\xd1"
        "\x06\x07\x54\x6e\x61\x6d\x65\x64\x00\x61\x00\x00\x00\x62\x00\xe9\x08\x0b\x10\x13\x1b\x1d\x20\x25"
        "\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x2e",
        86);
    ASSERT_TRUE(foundation::PropertyList::fromBytes(nul));
    const refresh::DownloadedList checked = refresh::checkDownloadedList(nul);
    EXPECT_FALSE(checked.list);
    EXPECT_EQ(checked.problem, "it holds what cannot be stored");
    EXPECT_FALSE(refresh::hasListShape(Value(Value::Dictionary{{"0001", section({item(std::string("a\0b", 3))})}})));
    EXPECT_EQ(refresh::checkDownloadedList("<html/>").problem, "it is no property list");
    EXPECT_EQ(refresh::checkDownloadedList(*foundation::PropertyList::toXml(Value(Value::Array{}))).problem,
              "it is not of the list's shape");
}

TEST(OthersRefresh, IconsAreSmallPngsByTheirHeader) {
    EXPECT_TRUE(refresh::isAcceptableIcon(testsupport::tinyPng(57)));
    EXPECT_TRUE(refresh::isAcceptableIcon(testsupport::tinyPng(256)));
    EXPECT_FALSE(refresh::isAcceptableIcon(testsupport::tinyPng(257)));
    EXPECT_FALSE(refresh::isAcceptableIcon(testsupport::pngHeaderOnly(5600, 5600)));
    EXPECT_FALSE(refresh::isAcceptableIcon(testsupport::pngHeaderOnly(57, 0)));
    EXPECT_FALSE(refresh::isAcceptableIcon(testsupport::tinyPng(57) + std::string(1 << 20, '\0')));
    EXPECT_FALSE(refresh::isAcceptableIcon(std::string("\xff\xd8\xff\xe0", 4) + std::string(20, 'j')));
}

TEST(OthersRefresh, MergeDropsThisProductRenumbersAndSetsNewFlags) {
    const Value::Dictionary downloaded{
        {"c", section({item("Zelvor PRO"), item("Kept")}, {{"name_en", Value("Third")}})},
        {"a", section({item("Known"), item("Fresh"), item("Pushed", {{"overnew", Value(true)}, {"new", Value(true)}}),
                       item("Quiet", {{"overnew", Value(true)}})},
                      {{"name_en", Value("First")}, {"color", Value("blue")}})},
        {"b", section({item("Zelvor PRO")})},
        {"d", section({})}};
    const std::map<std::string, std::int64_t> inHand{{"Known", 0}, {"Kept", 1}, {"Pushed", 0}};
    const auto merged = refresh::mergeDownloadedList(downloaded, [&](const std::string& name) {
        const auto found = inHand.find(name);
        return found == inHand.end() ? std::int64_t{-1} : found->second;
    });

    std::vector<std::string> keys;
    for (const auto& [key, s] : merged) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"0001", "0003"}));
    const Value& first = merged.at("0001");
    EXPECT_EQ(first["name_en"], Value("First"));
    EXPECT_EQ(first["color"], Value("blue")) << "other keys of a section are carried over";
    ASSERT_EQ(first["sublist"].count(), 4u);
    EXPECT_EQ(first["sublist"].at(0)["new"], Value(0));
    EXPECT_EQ(first["sublist"].at(1)["new"], Value(1));
    EXPECT_EQ(first["sublist"].at(2)["new"], Value(true));
    EXPECT_FALSE(first["sublist"].at(3).contains("new"));
    const Value& third = merged.at("0003");
    ASSERT_EQ(third["sublist"].count(), 1u);
    EXPECT_EQ(third["sublist"].at(0)["name"], Value("Kept"));
    EXPECT_EQ(third["sublist"].at(0)["new"], Value(1));

    EXPECT_TRUE(refresh::mergeDownloadedList({{"0001", section({item("Zelvor PRO")})}}, [](const std::string&) {
                    return std::int64_t{-1};
                }).empty());
}

TEST(OthersRefresh, NewForObjectTakesTheLastNameInSectionOrder) {
    const Value::Dictionary list{{"0002", section({item("A", {{"new", Value(false)}})})},
                                 {"0001", section({item("A", {{"new", Value(true)}}), item("B", {{"new", Value(1)}}),
                                                   Value("no entry"), item("C")})},
                                 {"0003", Value("no section")}};
    const std::vector<std::string> order{"0001", "0002", "0003", "9999"};
    EXPECT_EQ(refresh::newForObject(list, order, "A"), 0);
    EXPECT_EQ(refresh::newForObject(list, {"0002", "0001"}, "A"), 1);
    EXPECT_EQ(refresh::newForObject(list, order, "B"), 1);
    EXPECT_EQ(refresh::newForObject(list, order, "C"), 0);
    EXPECT_EQ(refresh::newForObject(list, order, "D"), -1);
}

}  // namespace
