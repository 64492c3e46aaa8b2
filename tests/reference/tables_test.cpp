#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/web_view.h"
#include "reference/bundle_records.h"
#include "reference/qrtx_7segment.h"
#include "reference/qrtx_abbreviations_table.h"
#include "reference/qrtx_ascii_table.h"
#include "tests/reference/reference_test_support.h"

namespace {

using reference_test::makeScreen;
using reference_test::TemporaryBundle;
using uikit::IndexPath;

std::vector<std::shared_ptr<uikit::Label>> labelsOf(uikit::TableViewCell& cell) {
    std::vector<std::shared_ptr<uikit::Label>> labels;
    for (const auto& view : cell.contentView()->subviews()) {
        auto label = std::dynamic_pointer_cast<uikit::Label>(view);
        if (label && label != cell.textLabel()) labels.push_back(label);  // the screen's own labels
    }
    return labels;
}

std::vector<std::string> textsOf(uikit::TableViewCell& cell) {
    std::vector<std::string> texts;
    for (const auto& label : labelsOf(cell)) texts.push_back(label->text());
    return texts;
}

bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct CodeCase {
    IndexPath path;
    std::vector<std::string> forms;  // hex, decimal, octal, binary, HTML code
};

class AsciiCells : public testing::TestWithParam<CodeCase> {};

TEST_P(AsciiCells, ShowTheCodeInEveryForm) {
    auto screen = makeScreen<QRTXASCIITable>("QRTXASCIITable");
    ASSERT_NE(screen, nullptr);
    auto cell = screen->cellForRowAtIndexPath(*screen->tableView(), GetParam().path);
    const auto texts = textsOf(*cell);
    for (const auto& form : GetParam().forms) EXPECT_TRUE(shows(texts, form)) << form;
}

INSTANTIATE_TEST_SUITE_P(Codes, AsciiCells,
                         testing::Values(CodeCase{{0, 10}, {"0Ah", "10", "12", "00001010b", "&#10;"}},
                                         CodeCase{{1, 33}, {"41h", "65", "101", "01000001b", "&#65;"}},
                                         CodeCase{{2, 72}, {"C8h", "200", "310", "11001000b", "&#200;"}},
                                         CodeCase{{0, 0}, {"00h", "0", "0", "00000000b", "&#0;"}},
                                         CodeCase{{2, 127}, {"FFh", "255", "377", "11111111b", "&#255;"}}));

TEST(AsciiTable, TheBundleFileHoldsEveryCodeInSectionsOfCodeOrder) {
    auto screen = makeScreen<QRTXASCIITable>("QRTXASCIITable");
    auto& table = *screen->tableView();
    ASSERT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.numberOfRowsInSection(0), 32);
    EXPECT_EQ(table.numberOfRowsInSection(1), 96);
    EXPECT_EQ(table.numberOfRowsInSection(2), 128);
    EXPECT_TRUE(table.sectionIndexTitles().empty());
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 5})->height, 92);
    // Section titles name their range, in code order by plain comparison.
    EXPECT_EQ(screen->keys[0].rfind("000", 0), 0u);
    EXPECT_EQ(screen->keys[1].rfind("032", 0), 0u);
    EXPECT_EQ(screen->keys[2].rfind("128", 0), 0u);
    // Letters and Latin-1 characters stand where their codes say.
    EXPECT_EQ(reference::fieldAt(reference::arrayAt(screen->names, screen->keys[1])[33], 0), "A");
    EXPECT_EQ(reference::fieldAt(reference::arrayAt(screen->names, screen->keys[2])[72], 0), "\xC3\x88");
    EXPECT_EQ(reference::fieldAt(reference::arrayAt(screen->names, screen->keys[0])[10], 2), "\\n");
}

// Every HTML notation of the file, read back by the HTML reader, gives the character shown.
TEST(AsciiTable, EveryHtmlNotationDecodesToTheCharacterShown) {
    auto screen = makeScreen<QRTXASCIITable>("QRTXASCIITable");
    uikit::WebView reader(uikit::Rect{0, 0, 200, 50});
    int decoded = 0;
    for (std::size_t s = 1; s < screen->keys.size(); ++s) {
        for (const auto& record : reference::arrayAt(screen->names, screen->keys[s])) {
            const std::string notation = reference::fieldAt(record, 2);
            if (notation.empty()) continue;
            reader.loadHTMLString("<html><body>" + notation + "</body></html>", "");
            std::string shown = reference::fieldAt(record, 0);
            if (shown == "\xC2\xA0") shown = " ";  // the reader's plain text gives a no-break space as a space
            EXPECT_EQ(reader.plainText(), shown) << notation;
            ++decoded;
        }
    }
    EXPECT_GT(decoded, 96);  // &quot; &amp; &lt; &gt; and the 96 Latin-1 entities
}

TEST(AsciiTable, TheEscapeAndHtmlPairsShowOnlyWithANotation) {
    TemporaryBundle bundle;
    bundle.write("plists/ascii.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>a</key><array><array><string>NUL</string><string>Null</string><string>\0</string></array>
<array><string>SOH</string><string>Start</string><string></string></array></array>
<key>b</key><array><array><string>"</string><string>Quote</string><string>&amp;quot;</string></array>
<array><string>!</string><string>Bang</string><string></string></array></array>
</dict></plist>)");
    auto screen = makeScreen<QRTXASCIITable>("QRTXASCIITable");
    auto& table = *screen->tableView();
    const auto escape = textsOf(*screen->cellForRowAtIndexPath(table, {0, 0}));
    EXPECT_TRUE(shows(escape, "Char Escape:") && shows(escape, "\\0"));
    EXPECT_FALSE(shows(escape, "HTML:"));
    const auto html = textsOf(*screen->cellForRowAtIndexPath(table, {1, 0}));
    EXPECT_TRUE(shows(html, "HTML:") && shows(html, "&quot;"));
    EXPECT_TRUE(shows(html, "20h"));  // the second section starts at 32
    for (const IndexPath& bare : {IndexPath{0, 1}, IndexPath{1, 1}}) {
        const auto texts = textsOf(*screen->cellForRowAtIndexPath(table, bare));
        EXPECT_FALSE(shows(texts, "Char Escape:") || shows(texts, "HTML:"));
    }
}

TEST(AbbreviationTable, SectionsByInitialWithAnIndexAndFixedRows) {
    auto screen = makeScreen<QRTXAbbreviations_table>("QRTXAbbreviations_table");
    auto& table = *screen->tableView();
    ASSERT_GT(table.numberOfSections(), 10);
    EXPECT_EQ(table.sectionIndexTitles(), screen->keys);
    EXPECT_TRUE(std::is_sorted(screen->keys.begin(), screen->keys.end()));
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0})->height, 55);
    // Every entry sits under its initial; the V section holds V with CE.
    bool vce = false;
    for (const auto& key : screen->keys) {
        for (const auto& entry : reference::arrayAt(screen->names, key)) {
            EXPECT_EQ(std::string(1, static_cast<char>(std::toupper(reference::fieldAt(entry, 0)[0]))), key);
            vce = vce || (reference::fieldAt(entry, 0) == "V" && reference::fieldAt(entry, 1) == "CE");
        }
    }
    EXPECT_TRUE(vce);
}

class AbbreviationCells : public testing::TestWithParam<uikit::UserInterfaceIdiom> {};

TEST_P(AbbreviationCells, ASubscriptFollowsTheAbbreviationTenPointsLower) {
    reference_test::PhoneAfterwards phone;
    uikit::Device::current().setUserInterfaceIdiom(GetParam());
    TemporaryBundle bundle;
    bundle.write("plists/abbreviations.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>V</key><array>
<array><string>V</string><string>CE</string><string>Collector-emitter voltage</string></array>
<array><string>VCO</string><string></string><string>Voltage-controlled oscillator</string></array>
</array></dict></plist>)");
    auto screen = makeScreen<QRTXAbbreviations_table>("QRTXAbbreviations_table");
    auto& table = *screen->tableView();
    const auto with = labelsOf(*screen->cellForRowAtIndexPath(table, {0, 0}));
    ASSERT_EQ(with.size(), 3u);
    const auto& [explanation, abbreviation, subscript] = std::tie(with[0], with[1], with[2]);
    EXPECT_EQ(explanation->text(), "Collector-emitter voltage");
    EXPECT_EQ(explanation->frame().width, GetParam() == uikit::UserInterfaceIdiom::Pad ? 680 : 220);
    EXPECT_EQ(abbreviation->text(), "V");
    EXPECT_EQ(subscript->text(), "CE");
    EXPECT_DOUBLE_EQ(subscript->frame().x, abbreviation->frame().x + abbreviation->frame().width);
    EXPECT_DOUBLE_EQ(subscript->frame().y, abbreviation->frame().y + 10);
    EXPECT_EQ(labelsOf(*screen->cellForRowAtIndexPath(table, {0, 1})).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Idioms, AbbreviationCells,
                         testing::Values(uikit::UserInterfaceIdiom::Phone, uikit::UserInterfaceIdiom::Pad));

// Files that are missing, of the wrong kind or with short records give empty rows, not crashes.
TEST(TableFiles, HostileFilesGiveEmptyTables) {
    const char* files[] = {
        nullptr,
        "not a property list",
        R"(<?xml version="1.0"?><plist version="1.0"><array><string>x</string></array></plist>)",
        R"(<?xml version="1.0"?><plist version="1.0"><dict><key>A</key><string>flat</string>
<key>B</key><array><string>not a record</string><array/><array><integer>7</integer></array></array></dict></plist>)",
    };
    for (const char* file : files) {
        TemporaryBundle bundle;
        if (file) {
            bundle.write("plists/ascii.plist", file);
            bundle.write("plists/abbreviations.plist", file);
        }
        auto ascii = makeScreen<QRTXASCIITable>("QRTXASCIITable");
        auto abbreviations = makeScreen<QRTXAbbreviations_table>("QRTXAbbreviations_table");
        for (uikit::TableViewController* screen : {static_cast<uikit::TableViewController*>(ascii.get()),
                                                   static_cast<uikit::TableViewController*>(abbreviations.get())}) {
            auto& table = *screen->tableView();
            for (int64_t s = 0; s < table.numberOfSections(); ++s) {
                for (int64_t r = 0; r < table.numberOfRowsInSection(s); ++r) {
                    EXPECT_NE(screen->cellForRowAtIndexPath(table, {s, r}), nullptr);
                }
            }
            EXPECT_NE(screen->cellForRowAtIndexPath(table, {9, 9}), nullptr);  // past the end: a blank cell
        }
        if (!file) {
            EXPECT_EQ(ascii->tableView()->numberOfSections(), 0);
            EXPECT_TRUE(abbreviations->tableView()->sectionIndexTitles().empty());
        }
    }
}

TEST(SevenSegment, EachButtonTogglesItsOwnSegment) {
    auto screen = makeScreen<QRTX7Segment>("QRTX7Segment");
    ASSERT_NE(screen, nullptr);
    uikit::ImageView* pictures[] = {screen->imageA.get(), screen->imageB.get(), screen->imageC.get(),
                                    screen->imageD.get(), screen->imageE.get(), screen->imageF.get(),
                                    screen->imageG.get(), screen->imageH.get()};
    for (auto* picture : pictures) EXPECT_TRUE(picture->isHidden());
    std::vector<std::shared_ptr<uikit::Button>> buttons;
    for (const auto& view : screen->view()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<uikit::Button>(view)) buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(buttons[i]->tag(), static_cast<int64_t>(i));
        buttons[i]->tap();  // lights it
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(pictures[k]->isHidden(), k != i) << i << " " << k;
        buttons[i]->tap();  // darkens it
        EXPECT_TRUE(pictures[i]->isHidden());
    }
    // All lit they form an 8 with its point; the picture goes beside the gallery's.
    for (const auto& button : buttons) button->tap();
    for (auto* picture : pictures) EXPECT_FALSE(picture->isHidden());
    const auto folder = std::filesystem::path(ZELVOR_TEST_OUTPUT_DIR) / "gallery";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screen->view()->renderToPng((folder / "QRTX7Segment-lit.png").string(), 2));
    for (const auto& button : buttons) button->tap();
    uikit::Button stray;
    stray.setTag(8);
    screen->buttonClick(&stray);
    stray.setTag(-1);
    screen->buttonClick(&stray);
    for (auto* picture : pictures) EXPECT_TRUE(picture->isHidden());
    EXPECT_FALSE(screen->a || screen->h);
}

}  // namespace
