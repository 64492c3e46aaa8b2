// The bipolar search through its scene: the deferred Find behind its overlay, the stale list, the
// Find button on the tabs' navigation item, the material and gain clauses, and the fields.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/messageui/mail_compose_view_controller.h"
#include "platform/printing/print_interaction_controller.h"
#include "platform/uikit/navigation_controller.h"
#include "semiconductors/qrtx_bipolar_search.h"
#include "tests/semiconductors/search_test_support.h"
#include "tests/support/pdf_text.h"

namespace {

using foundation::Value;
using search_test::enter;
using search_test::found;
using search_test::Names;
using semiconductor_test::part;

class BipolarSearch : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::AlertView::discardAllForTesting();
        messageui::MailComposeViewController::setCanSendMailForTesting(true);
        bundle.writeDatabase(
            "BI.v2", Value(Value::Array{
                         part("SI-RF", "",
                              {{"struct", "npn"}, {"material", "Si"}, {"freq", 3e8}, {"hfemin", 100}, {"hfemax", 300}}),
                         part("SI-MID", "",
                              {{"struct", "npn"}, {"material", "Si"}, {"freq", 0}, {"hfemin", 50}, {"hfemax", 150}}),
                         part("SI-HIGH", "",
                              {{"struct", "npn"}, {"material", "Si"}, {"freq", 1e6}, {"hfemin", 350}, {"hfemax", 500}}),
                         part("SI-NOGAIN", "",
                              {{"struct", "npn"}, {"material", "Si"}, {"freq", 2e8}, {"hfemin", 0}, {"hfemax", 0}}),
                         part("GE-OLD", "", {{"struct", "npn"}, {"material", "Ge"}, {"freq", 0}, {"hfemin", 120}}),
                         part("PNP-ONE", "", {{"struct", "pnp"}, {"material", "Si"}, {"freq", 1e8}}),
                     }));
        shown = search_test::showSearch<QRTXBipolarSearch>("BipolarDatabase");
        ASSERT_TRUE(shown.screen);
        s = shown.screen.get();
    }
    void TearDown() override {
        messageui::MailComposeViewController::setCanSendMailForTesting(std::nullopt);
        uikit::AlertView::discardAllForTesting();
    }
    std::shared_ptr<uikit::BarButtonItem> find() const {
        return shown.family.tabs->navigationItem().rightBarButtonItem();
    }
    void tapFind() {
        ASSERT_TRUE(find());
        find()->tap();
    }
    semiconductor_test::TemporaryBundle bundle;
    search_test::ShownSearch<QRTXBipolarSearch> shown;
    QRTXBipolarSearch* s = nullptr;
};

TEST_F(BipolarSearch, FirstDisplayWaitsForFind) {
    EXPECT_TRUE(found(*s).empty());
    EXPECT_EQ(s->ttableView->numberOfRowsInSection(0), 0);
    ASSERT_TRUE(find());
    EXPECT_EQ(find()->title, "Find");
    EXPECT_TRUE(find()->enabled);
    EXPECT_FALSE(s->buttonEmail->isEnabled());
    EXPECT_EQ(s->buttonEmail->titleColorForState(uikit::ControlState::Normal), uikit::Color::gray());
    EXPECT_EQ(s->labelCount->text(), "–");  // the storyboard's text
    EXPECT_TRUE(s->unconnectedOutlets().empty());
}

TEST_F(BipolarSearch, FindFadesTheOverlayInSearchesAndFadesItOut) {
    s->find_proc(nullptr);
    // Animations complete at once: the overlay came and went.
    EXPECT_FALSE(s->stopView->superview());
    EXPECT_EQ(s->stopView->alpha(), 0);
    EXPECT_EQ(found(*s), (Names{"SI-RF", "SI-MID", "SI-HIGH", "SI-NOGAIN"}));
    EXPECT_EQ(s->labelCount->text(), "4");
    EXPECT_EQ(s->labelCount->textColor(), uikit::Color::black());
    EXPECT_FALSE(find()->enabled);
    EXPECT_TRUE(s->buttonEmail->isEnabled());
    EXPECT_EQ(s->buttonEmail->titleColorForState(uikit::ControlState::Normal), uikit::Color::tint());
    EXPECT_TRUE(s->willSelectRowAtIndexPath(*s->ttableView, {0, 0}));
}

TEST_F(BipolarSearch, AnEditMakesTheListStaleUntilFind) {
    tapFind();
    enter(*s->textEditPdmin, "10");
    EXPECT_TRUE(s->need_find);
    EXPECT_EQ(s->labelCount->textColor(), uikit::Color::lightGray());
    EXPECT_EQ(s->ttableView->cellForRowAtIndexPath({0, 0})->textLabel()->textColor(), uikit::Color::lightGray());
    EXPECT_FALSE(s->willSelectRowAtIndexPath(*s->ttableView, {0, 0}));
    EXPECT_TRUE(find()->enabled);
    EXPECT_FALSE(s->buttonEmail->isEnabled());
    EXPECT_EQ(found(*s).size(), 4u);  // the last search's rows
    // The mail waits for Find.
    s->emailIt(nullptr);
    EXPECT_FALSE(s->presentedViewController());
}

TEST_F(BipolarSearch, AToggleMakesTheListStaleWithoutRedrawing) {
    tapFind();
    s->buttonTjNull->tap();
    EXPECT_TRUE(s->tj_null);
    EXPECT_TRUE(find()->enabled);
    EXPECT_FALSE(s->willSelectRowAtIndexPath(*s->ttableView, {0, 0}));
    EXPECT_EQ(s->labelCount->textColor(), uikit::Color::black());
}

TEST_F(BipolarSearch, StructureMaterialFrequencyAndGainGiveTheDocumentedPredicate) {
    s->buttonFNull->tap();
    enter(*s->textEditFmin, "100");
    enter(*s->textEditHfemin, "100");
    EXPECT_EQ(s->textEditFmin->text(), "100");
    const auto predicate = s->currentPredicate();
    EXPECT_EQ(
        predicate.format,
        "struct like %@ && material like 'Si' && (freq >= 1e+08 || freq == 0) && ((hfemin >= 100 || hfemax >= 100))");
    EXPECT_EQ(predicate.argument.text(), "npn");
    tapFind();
    // SI-HIGH switches at 1 MHz only; SI-MID gives no frequency, and blanks are in.
    EXPECT_EQ(found(*s), (Names{"SI-RF", "SI-MID"}));
    s->selectorMaterial->setSelectedSegmentIndex(2);
    s->selectorMaterial->sendActionsForControlEvents(uikit::ControlEvent::ValueChanged);
    EXPECT_TRUE(s->need_find);
    tapFind();
    EXPECT_EQ(found(*s), (Names{"SI-RF", "SI-MID", "GE-OLD"}));
}

TEST_F(BipolarSearch, GainRangeAndFieldRounding) {
    enter(*s->textEditHfemin, "100");
    enter(*s->textEditHfemax, "300");
    tapFind();
    // SI-HIGH's gains lie above 300; SI-NOGAIN gives none.
    EXPECT_EQ(found(*s), (Names{"SI-RF", "SI-MID"}));
    enter(*s->textEditHfemin, "99.5");
    EXPECT_EQ(s->hfe_min, 100);
    EXPECT_EQ(s->textEditHfemin->text(), "100");
    enter(*s->textEditHfemax, "30000");
    EXPECT_EQ(s->textEditHfemax->text(), "20000");
    enter(*s->textEditFmin, "0.0005");
    EXPECT_EQ(s->textEditFmin->text(), "");
    EXPECT_EQ(s->f_min, 0);
}

TEST_F(BipolarSearch, PrintWorksOnlyWhileTheListIsCurrent) {
    const auto folder = testsupport::makeTemporaryFolder("zelvor-bipolar-print-");
    const std::string pdf = (folder / "list.pdf").string();
    printing::PrintInteractionController::setPrintToFileForTesting(pdf);
    s->buttonPrint->tap();  // stale: nothing printed
    EXPECT_FALSE(std::filesystem::exists(pdf));
    tapFind();
    s->buttonPrint->tap();
    const auto pages = testsupport::pdfPageTexts(pdf);
    printing::PrintInteractionController::setPrintToFileForTesting("");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Bipolar transistor search list (from Zelvor)"), std::string::npos);
    EXPECT_NE(pages[0].find("Found (4):"), std::string::npos);
    EXPECT_NE(pages[0].find("SI-NOGAIN"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST_F(BipolarSearch, AnotherTabTakesTheFindButtonAndComingBackBringsANewOne) {
    tapFind();
    const auto first = find();
    shown.family.tabs->setSelectedIndex(0);
    EXPECT_FALSE(find());
    shown.family.tabs->setSelectedIndex(1);
    ASSERT_TRUE(find());
    EXPECT_NE(find(), first);
    EXPECT_FALSE(find()->enabled);  // the list is current
}

}  // namespace
