// The mailed result list of the three searches: the whole body for one case per family, the
// count that is the number found with the first 2000 part numbers, part numbers escaped, toggles
// without a bound, no mail account, and the composer dismissed whatever its result.

#include <gtest/gtest.h>

#include "platform/messageui/mail_compose_view_controller.h"
#include "semiconductors/qrtx_bipolar_search.h"
#include "semiconductors/qrtx_igbt_search.h"
#include "semiconductors/qrtx_mosfets_search.h"
#include "tests/semiconductors/search_test_support.h"

namespace {

using foundation::Value;
using messageui::MailComposeResult;
using messageui::MailComposeViewController;
using search_test::enter;
using semiconductor_test::part;

class SearchMail : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::AlertView::discardAllForTesting();
        MailComposeViewController::setCanSendMailForTesting(true);
    }
    void TearDown() override {
        MailComposeViewController::setCanSendMailForTesting(std::nullopt);
        uikit::AlertView::discardAllForTesting();
    }
    static std::shared_ptr<MailComposeViewController> composerOf(uikit::ViewController& screen) {
        return std::dynamic_pointer_cast<MailComposeViewController>(screen.presentedViewController());
    }
    semiconductor_test::TemporaryBundle bundle;
};

TEST_F(SearchMail, TheJFETMOSFETBodyListsTheParametersInForceAndThePartsFound) {
    bundle.writeDatabase("MOSFET.v2",
                         Value(Value::Array{part("IRF540N", "", {{"struct", 0}, {"fr1", 35}, {"cd", 1960}}),
                                            part("IRF530", "", {{"struct", 0}, {"fr1", 34}, {"cd", 0}}),
                                            part("IRF9540", "", {{"struct", 1}, {"fr1", 40}})}));
    auto shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    enter(*s->textEditTrmin, "10");
    enter(*s->textEditTrmax, "50");
    s->buttonCissNull->tap();
    enter(*s->textEditCissmax, "2000");
    s->buttonTjNull->tap();  // on, without a bound: writes nothing
    s->emailIt(nullptr);
    auto composer = composerOf(*s);
    ASSERT_TRUE(composer);
    const auto draft = composer->draft();
    EXPECT_EQ(draft.subject, "JFET/MOSFET search list (from Zelvor)");
    EXPECT_TRUE(draft.bodyIsHTML);
    EXPECT_TRUE(draft.toRecipients.empty());
    EXPECT_TRUE(draft.ccRecipients.empty());
    EXPECT_TRUE(draft.bccRecipients.empty());
    EXPECT_EQ(composer->barStyle(), 1);
    EXPECT_EQ(draft.body,
              "<h3><i>Search parameters:</i></h3><b>Struct:</b> N-channel<br /><b>t<sub>r</sub>:</b> from 10 to 50 "
              "nS<br /><b>C<sub>ISS</sub>:</b> to 2000 pF (+ blank)<br /><hr /><b>Found (2):</b><br />IRF540N<br "
              "/>IRF530<br />");
}

TEST_F(SearchMail, TheIGBTBodyWritesKilohertzAndNanofarads) {
    bundle.writeDatabase(
        "IGBT.v2", Value(Value::Array{part("IKW40N120H3", "", {{"struct", "N"}, {"freq", 30000}, {"cap", 2.3e-9}})}));
    auto shown = search_test::showSearch<QRTXIGBTSearch>("IGBTDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    enter(*s->textEditFmin, "20");
    enter(*s->textEditCiesmin, "1.5");
    enter(*s->textEditTjmax, "175");
    EXPECT_EQ(s->mailBodyText(),
              "<h3><i>Search parameters:</i></h3><b>Struct:</b> N-channel<br /><b>f:</b> from 20  kHz<br "
              "/><b>C<sub>IES</sub>:</b> from 1.5  nF<br /><b>T<sub>j</sub>:</b> to 175 °C<br /><hr /><b>Found "
              "(0):</b><br />");
}

TEST_F(SearchMail, TheBipolarBodyNamesMaterialAndStructureAndWaitsForFind) {
    bundle.writeDatabase(
        "BI.v2", Value(Value::Array{
                     part("2N3904", "", {{"struct", "npn"}, {"material", "Si"}, {"hfemin", 100}, {"hfemax", 300}})}));
    auto shown = search_test::showSearch<QRTXBipolarSearch>("BipolarDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    s->emailIt(nullptr);
    EXPECT_FALSE(composerOf(*s));  // stale until Find
    s->selectorMaterial->setSelectedSegmentIndex(2);
    enter(*s->textEditHfemin, "100");
    s->find_proc(nullptr);
    EXPECT_EQ(s->mailBodyText(),
              "<h3><i>Search parameters:</i></h3><b>Material:</b> Si + Ge<br /><b>Struct:</b> npn<br "
              "/><b>h<sub>FE</sub>:</b> from 100 <br /><hr /><b>Found (1):</b><br />2N3904<br />");
    s->emailIt(nullptr);
    ASSERT_TRUE(composerOf(*s));
    EXPECT_EQ(composerOf(*s)->draft().subject, "Bipolar transistor search list (from Zelvor)");
}

TEST_F(SearchMail, ManyPartsGiveTheTrueCountAndTheFirst2000) {
    Value::Array records;
    for (int i = 0; i < 2500; ++i) records.push_back(part("P" + std::to_string(i), "", {{"struct", 0}}));
    records.push_back(part("<b>A&B\"'", "", {{"struct", 0}}));
    bundle.writeDatabase("MOSFET.v2", Value(std::move(records)));
    auto shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    const auto body = s->mailBodyText();
    EXPECT_NE(body.find("<b>Found (2501):</b><br />P0<br />"), std::string::npos);
    EXPECT_NE(body.find("P1999<br />"), std::string::npos);
    EXPECT_EQ(body.find("P2000<br />"), std::string::npos);
    // The printout lists every part, the last one escaped.
    const auto printed = s->printedListText();
    EXPECT_NE(printed.find("P2499<br />&lt;b&gt;A&amp;B&quot;&#39;<br />"), std::string::npos);
    EXPECT_EQ(printed.find("<b>A&B"), std::string::npos);
}

TEST_F(SearchMail, NoPartFoundAndNoMailAccount) {
    bundle.writeDatabase("MOSFET.v2", Value(Value::Array{part("X", "", {{"struct", 1}})}));
    auto shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->mailBodyText().ends_with("<hr /><b>Found (0):</b><br />"));
    MailComposeViewController::setCanSendMailForTesting(false);
    s->emailIt(nullptr);
    EXPECT_FALSE(composerOf(*s));
}

TEST_F(SearchMail, EveryComposerResultDismissesIt) {
    bundle.writeDatabase("MOSFET.v2", Value(Value::Array{part("X", "", {{"struct", 0}})}));
    auto shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
    auto* s = shown.screen.get();
    ASSERT_TRUE(s);
    for (const auto result :
         {MailComposeResult::Cancelled, MailComposeResult::Saved, MailComposeResult::Sent, MailComposeResult::Failed}) {
        s->emailIt(nullptr);
        auto composer = composerOf(*s);
        ASSERT_TRUE(composer);
        s->mailComposeControllerDidFinish(*composer, result, std::nullopt);
        EXPECT_FALSE(composerOf(*s));
    }
    // And the composer's own Cancel reaches the screen.
    s->emailIt(nullptr);
    ASSERT_TRUE(composerOf(*s));
    composerOf(*s)->cancel();
    EXPECT_FALSE(composerOf(*s));
}

}  // namespace
