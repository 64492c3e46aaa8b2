#include "platform/foundation/strings_table.h"

#include <gtest/gtest.h>
#include "tests/support/case_names.h"

namespace foundation {
namespace {

TEST(StringsTable, ReadsEntriesCommentsAndEscapes) {
    const auto table = parseStringsTable(
        "\xEF\xBB\xBF/* Reminder */\n"
        "\"Reminder\" = \"Erinnerung\";\n"
        "// a line comment with \"quotes\" = \"x\";\n"
        "\"Please write review for this app\"=\"Bitte \\\"bewerten\\\"\\nSie\\tuns \\\\ danke\";\n"
        "en = de;  /* bare words */\n"
        "\"OK\";\n"
        "\"Unicode\" = \"\\U00b5\\U2713 \\UD83D\\UDE00 \u03a9\";\n"
        "\"Reminder\" = \"Erinnerung!\";  // the later entry wins\n"
        "\"\" = \"empty key\";");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("Reminder"), "Erinnerung!");
    EXPECT_EQ(table->at("Please write review for this app"), "Bitte \"bewerten\"\nSie\tuns \\ danke");
    EXPECT_EQ(table->at("en"), "de");
    EXPECT_EQ(table->at("OK"), "OK");
    EXPECT_EQ(table->at("Unicode"), "\u00b5\u2713 \U0001F600 \u03a9");
    EXPECT_EQ(table->at(""), "empty key");
    EXPECT_EQ(table->count("a line comment with "), 0u);
    EXPECT_EQ(table->size(), 6u);
}

TEST(StringsTable, ReadsUtf16WithByteOrderMark) {
    const std::u16string text = u"\"FREE\" = \"GRATIS \u00b5\";";
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    const auto table = parseStringsTable(bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("FREE"), "GRATIS \u00b5");
}

TEST(StringsTable, EmptyTextIsAnEmptyTable) {
    const auto table = parseStringsTable(" \n/* nothing */\n// nor here");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->empty());
}

using Input = testsupport::Named<const char*>;

class MalformedStringsTable : public ::testing::TestWithParam<Input> {};

TEST_P(MalformedStringsTable, IsRejectedWhole) { EXPECT_EQ(parseStringsTable(GetParam().value), std::nullopt); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedStringsTable,
    ::testing::Values(Input{"NoSemicolon", "\"a\" = \"b\""}, Input{"OpenString", "\"a\" = \"b\"; \"c\" = \"d"},
                      Input{"NoValue", "\"a\" = ;"}, Input{"NoEqualsSign", "\"a\" \"b\";"},
                      Input{"OpenComment", "/* open comment \"a\" = \"b\";"}, Input{"NoKey", "= \"b\";"},
                      Input{"EscapeAtTheEnd", "\"a\" = \"b\\"}, Input{"BadUnicodeEscape", "\"a\" = \"\\U12G4\";"},
                      Input{"EmptyStatement", "\"a\" = \"b\";;"}, Input{"NotUtf8", "\"FREE\" = \"caf\xE9\";"}),
    testsupport::PrintedCaseName());

}  // namespace
}  // namespace foundation
