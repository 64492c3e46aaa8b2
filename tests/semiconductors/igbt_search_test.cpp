// The IGBT search through its scene: the frequency group that passes parts through their rise or
// fall time, the kHz and nF fields with their floors and limits, echoes that keep their bounds,
// the hidden frequency toggle, and printing the result list.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/foundation/log.h"
#include "platform/printing/print_interaction_controller.h"
#include "semiconductors/qrtx_igbt_search.h"
#include "tests/semiconductors/search_test_support.h"
#include "tests/support/pdf_text.h"

namespace {

using foundation::Value;
using search_test::enter;
using search_test::found;
using search_test::Names;
using semiconductor_test::part;

class IGBTSearch : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::AlertView::discardAllForTesting();
        bundle.writeDatabase(
            "IGBT.v2",
            Value(Value::Array{
                part("FAST", "", {{"struct", "N"}, {"freq", 30000}, {"cap", 1.5e-9}, {"ucesat", 1.6}}),
                part("BY-RISE", "", {{"struct", "N"}, {"freq", 0}, {"tr", 40000}, {"tf", 0}, {"cap", 2e-9}}),
                part("SLOW", "", {{"struct", "N"}, {"freq", 0}, {"tr", 90000}, {"tf", 90000}, {"cap", 1e-9}}),
                part("NO-CAP", "", {{"struct", "N"}, {"freq", 50000}, {"cap", 0}}),
                part("P-ONE", "<b>&", {{"struct", "P"}, {"freq", 20000}}),
            }));
        shown = search_test::showSearch<QRTXIGBTSearch>("IGBTDatabase");
        ASSERT_TRUE(shown.screen);
        s = shown.screen.get();
    }
    void TearDown() override {
        uikit::AlertView::discardAllForTesting();
        printing::PrintInteractionController::setPrintToFileForTesting("");
        printing::PrintInteractionController::setTestOutcome(printing::PrintInteractionController::TestOutcome::Print);
        foundation::setLogHandlerForTesting({});
    }
    semiconductor_test::TemporaryBundle bundle;
    search_test::ShownSearch<QRTXIGBTSearch> shown;
    QRTXIGBTSearch* s = nullptr;
};

TEST_F(IGBTSearch, FirstDisplayListsTheChannel) {
    EXPECT_EQ(s->currentPredicate().format, "struct like %@");
    EXPECT_EQ(s->currentPredicate().argument.text(), "N");
    EXPECT_EQ(found(*s), (Names{"FAST", "BY-RISE", "SLOW", "NO-CAP"}));
    EXPECT_TRUE(s->unconnectedOutlets().empty());
    s->selectorStruct->setSelectedSegmentIndex(1);
    s->selectorStruct->sendActionsForControlEvents(uikit::ControlEvent::ValueChanged);
    EXPECT_EQ(found(*s), (Names{"P-ONE"}));
}

TEST_F(IGBTSearch, FrequencyAndCapacitanceGiveTheDocumentedPredicate) {
    enter(*s->textEditFmin, "20");
    enter(*s->textEditCiesmax, "2.2");
    EXPECT_EQ(s->textEditFmin->text(), "20");
    EXPECT_EQ(s->currentPredicate().format,
              "struct like %@ && (cap <= 2.2e-09 && cap != 0) && ((freq >= 20000 || (tr <= 50000 && tr != 0) || "
              "(tf <= 50000 && tf != 0)))");
    // FAST passes on its frequency, BY-RISE on its rise time alone; SLOW's times are too long.
    EXPECT_EQ(found(*s), (Names{"FAST", "BY-RISE"}));
}

TEST_F(IGBTSearch, AnUpperFrequencyAlonePassesLongSwitchingTimes) {
    enter(*s->textEditFmax, "5");
    EXPECT_EQ(s->currentPredicate().format,
              "struct like %@ && (((freq <= 5000 && freq != 0) || tr >= 200000 || tf >= 200000))");
    EXPECT_TRUE(found(*s).empty());
    // Up to 40 kHz: FAST by its frequency, BY-RISE and SLOW by times of at least 25000 ns;
    // NO-CAP switches at 50 kHz.
    enter(*s->textEditFmax, "40");
    EXPECT_EQ(found(*s), (Names{"FAST", "BY-RISE", "SLOW"}));
}

struct FieldCase {
    const char* name;
    const char* typed;
    const char* shown;
    double stored;
};

TEST_F(IGBTSearch, FloorsLimitsAndEchoes) {
    const FieldCase cases[] = {
        {"f below 1 kHz", "0.5", "", 0},
        {"f above its limit", "50000000", "40000000", 4e10},
        {"C below 0.001 nF", "0.0005", "", 0},
        {"C", "0.5", "0.5", 5e-10},
        {"C above its limit", "2000", "1000", 1e-6},
    };
    for (const auto& c : cases) {
        auto& field = std::string(c.name).rfind("f", 0) == 0 ? *s->textEditFmin : *s->textEditCiesmin;
        const double& bound = &field == s->textEditFmin.get() ? s->f_min : s->cies_min;
        enter(field, c.typed);
        EXPECT_EQ(field.text(), c.shown) << c.name;
        EXPECT_NEAR(bound, c.stored, c.stored * 1e-6) << c.name;
        enter(field, "");
    }
    enter(*s->textEditCiesmin, "0.5");
    EXPECT_EQ(s->currentPredicate().format, "struct like %@ && (cap >= 5e-10 && cap != 0)");
}

// Each field keeps the bound it was typed with through an edit of another field.
TEST_F(IGBTSearch, AnEditElsewhereLeavesEveryBoundAsTyped) {
    enter(*s->textEditVcesatmax, "1.6");
    enter(*s->textEditFmax, "50000000");
    enter(*s->textEditFmin, "300000");
    enter(*s->textEditTjmax, "150.5");
    const auto before = s->currentPredicate().format;
    const double vcesat = s->vcesat_max, fmax = s->f_max, fmin = s->f_min;
    EXPECT_EQ(s->textEditVcesatmax->text(), "1.6");
    enter(*s->textEditPcmin, "12345");
    enter(*s->textEditPcmin, "");
    EXPECT_EQ(s->vcesat_max, vcesat);
    EXPECT_EQ(s->f_max, fmax);
    EXPECT_EQ(s->f_min, fmin);
    EXPECT_EQ(s->tj_max, 151);
    EXPECT_EQ(s->currentPredicate().format, before);
    EXPECT_NE(before.find("ucesat <= 1.6 "), std::string::npos);
}

TEST_F(IGBTSearch, TheFrequencyToggleIsHiddenAndChangesNothing) {
    ASSERT_TRUE(s->buttonFNull);
    EXPECT_TRUE(s->buttonFNull->isHidden());
    EXPECT_EQ(s->buttonFNull->tag(), 5);
    enter(*s->textEditFmin, "20");
    const auto before = s->currentPredicate().format;
    s->buttonFNull->tap();
    EXPECT_TRUE(s->f_null);
    EXPECT_EQ(s->currentPredicate().format, before);
    EXPECT_EQ(s->mailBodyText().find("(+ blank)"), std::string::npos);
}

TEST_F(IGBTSearch, PrintPrintsTheSearchList) {
    const auto folder = testsupport::makeTemporaryFolder("zelvor-igbt-print-");
    const std::string pdf = (folder / "list.pdf").string();
    printing::PrintInteractionController::setPrintToFileForTesting(pdf);
    std::vector<std::string> log;
    foundation::setLogHandlerForTesting([&log](std::string_view line) { log.emplace_back(line); });
    s->selectorStruct->setSelectedSegmentIndex(1);
    s->find_proc(nullptr);
    s->buttonPrint->tap();
    auto job = printing::PrintInteractionController::lastPrintedJobForTesting();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->documentName, "IGBT search list (from Zelvor)");
    EXPECT_TRUE(job->longEdgeDuplex);
    EXPECT_TRUE(job->pageRangeShown);
    const auto pages = testsupport::pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("IGBT search list (from Zelvor)"), std::string::npos);
    EXPECT_NE(pages[0].find("P-channel"), std::string::npos);
    EXPECT_NE(pages[0].find("Found (1):"), std::string::npos);
    EXPECT_NE(pages[0].find("P-ONE"), std::string::npos);
    EXPECT_TRUE(log.empty());

    printing::PrintInteractionController::setTestOutcome(printing::PrintInteractionController::TestOutcome::Cancel);
    s->printedList(nullptr);
    EXPECT_TRUE(log.empty());
    printing::PrintInteractionController::setTestOutcome(printing::PrintInteractionController::TestOutcome::Fail,
                                                         {"PrinterDomain", 12});
    s->printedList(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"FAILED! due to error in domain PrinterDomain with error code 12"});
    std::filesystem::remove_all(folder);
}

}  // namespace
