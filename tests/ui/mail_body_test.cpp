// The mailed body: escaping of record texts, the parameter lines' pieces, and the count with its
// list limit.

#include "ui/mail_body.h"

#include <gtest/gtest.h>

namespace {

TEST(MailBody, RecordTextsAreEscaped) {
    EXPECT_EQ(ui::htmlEscaped("<b>A&B\"'</b>"), "&lt;b&gt;A&amp;B&quot;&#39;&lt;/b&gt;");
    EXPECT_EQ(ui::htmlEscaped("IRF540N"), "IRF540N");
}

TEST(MailBody, ParameterLinesWriteTheirSetBounds) {
    EXPECT_EQ(ui::mailParameterLine({"<b>P:</b> ", 10, 0, " W", false}), "<b>P:</b> from 10  W<br />");
    EXPECT_EQ(ui::mailParameterLine({"<b>P:</b> ", 0, 20, " W", true}), "<b>P:</b> to 20 W (+ blank)<br />");
    EXPECT_EQ(ui::mailParameterLine({"<b>P:</b> ", 0, 0, " W", true}), "");
}

TEST(MailBody, TheCountIsTheNumberFoundAndTheListStopsAtItsLimit) {
    ui::MailBodyContent content;
    content.selectors = "S<br />";
    content.partNumbers = {"A", "B", "C"};
    content.listLimit = 2;
    EXPECT_EQ(ui::mailBody(content),
              "<h3><i>Search parameters:</i></h3><b>S<br /><hr /><b>Found (3):</b><br />A<br />B<br />");
    content.listLimit.reset();
    EXPECT_TRUE(ui::mailBody(content).ends_with("A<br />B<br />C<br />"));
}

}  // namespace
