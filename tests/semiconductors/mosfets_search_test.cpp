// The JFET/MOSFET search through its scene: the predicate built from typed bounds, the parts
// found in a small database, the echo that reads back as the same bound, bounds that apply
// whenever they are shown, the toggles, the result rows, keyboard scrolling and hostile input.

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/uikit/navigation_controller.h"
#include "semiconductors/qrtx_mosfets_details.h"
#include "semiconductors/qrtx_mosfets_search.h"
#include "tests/semiconductors/search_test_support.h"

namespace {

using foundation::Value;
using search_test::enter;
using search_test::found;
using search_test::Names;
using semiconductor_test::part;

class MOSFETsSearch : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::AlertView::discardAllForTesting();
        bundle.writeDatabase(
            "MOSFET.v2",
            Value(Value::Array{
                part("N-BIG", "", {{"struct", 0}, {"powerd", 200}, {"tj", 175}, {"uds", 100}, {"rds", 0.0007}}),
                part("N-SMALL", "", {{"struct", 0}, {"powerd", 0.35}, {"tj", 150}, {"uds", 60}, {"rds", 5}}),
                part("P-BLANK", "", {{"struct", 1}, {"powerd", 0}, {"tj", 150}, {"uds", 0.4}, {"id", 0}}),
                part("P-HOT", "", {{"struct", 1}, {"powerd", 50}, {"tj", 175}, {"id", 0.001}}),
                part("P-COOL", "", {{"struct", 1}, {"powerd", 20}, {"tj", 150}, {"id", 12}}),
                part("P-NOTJ", "", {{"struct", 1}, {"powerd", 20}}),
            }));
        shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
        ASSERT_TRUE(shown.screen);
        s = shown.screen.get();
    }
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }
    semiconductor_test::TemporaryBundle bundle;
    search_test::ShownSearch<QRTXMOSFETsSearch> shown;
    QRTXMOSFETsSearch* s = nullptr;
};

TEST_F(MOSFETsSearch, FirstDisplayListsEveryPartOfTheChannel) {
    EXPECT_EQ(s->currentPredicate().format, "struct = %d");
    EXPECT_EQ(found(*s), (Names{"N-BIG", "N-SMALL"}));
    EXPECT_EQ(s->labelCount->text(), "2");
    EXPECT_EQ(s->ttableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(s->textEditPdmin->text(), "");
    EXPECT_FALSE(s->pd_null);
    EXPECT_TRUE(s->unconnectedOutlets().empty());
}

TEST_F(MOSFETsSearch, ChannelPowerWithBlanksAndTemperatureGiveTheDocumentedPredicate) {
    s->selectorStruct->setSelectedSegmentIndex(1);
    s->selectorStruct->sendActionsForControlEvents(uikit::ControlEvent::ValueChanged);
    s->buttonPdNull->tap();
    enter(*s->textEditPdmin, "10");
    enter(*s->textEditTjmax, "150");
    const auto predicate = s->currentPredicate();
    EXPECT_EQ(predicate.format, "struct = %d && (powerd >= 10 || powerd == 0) && (tj <= 150 && tj != 0)");
    EXPECT_EQ(predicate.argument.integer(), 1);
    EXPECT_EQ(found(*s), (Names{"P-BLANK", "P-COOL"}));
    EXPECT_EQ(s->labelCount->text(), "2");
}

TEST_F(MOSFETsSearch, LimitsRoundingAndExchange) {
    enter(*s->textEditPdmin, "6000");
    EXPECT_EQ(s->textEditPdmin->text(), "5000");
    enter(*s->textEditTrmin, "50000");
    EXPECT_EQ(s->textEditTrmin->text(), "40000");
    enter(*s->textEditTjmin, "150.5");
    EXPECT_EQ(s->tj_min, 151);
    EXPECT_EQ(s->textEditTjmin->text(), "151");
    enter(*s->textEditPdmin, "100");
    enter(*s->textEditPdmax, "10");
    EXPECT_EQ(s->textEditPdmin->text(), "10");
    EXPECT_EQ(s->textEditPdmax->text(), "100");
}

// Every bound shown filters, and a very small one is exchanged like any other.
TEST_F(MOSFETsSearch, SmallBoundsApplyAsTheyAreShown) {
    enter(*s->textEditRDSmin, "0.0008");
    enter(*s->textEditRDSmax, "0.0005");
    EXPECT_EQ(s->textEditRDSmin->text(), "0.0005");
    EXPECT_EQ(s->textEditRDSmax->text(), "0.0008");
    EXPECT_EQ(s->currentPredicate().format, "struct = %d && (rds >= 0.0005 && rds <= 0.0008 && rds != 0)");
    EXPECT_EQ(found(*s), (Names{"N-BIG"}));

    s->selectorStruct->setSelectedSegmentIndex(1);
    s->find_proc(nullptr);
    enter(*s->textEditRDSmin, "");
    enter(*s->textEditRDSmax, "");
    enter(*s->textEditIdmin, "0.001");
    EXPECT_EQ(s->textEditIdmin->text(), "0.001");
    EXPECT_EQ(found(*s), (Names{"P-HOT", "P-COOL"}));
}

// Typed bounds survive later edits of other fields: the echo reads back as the same bound.
TEST_F(MOSFETsSearch, AnEditElsewhereLeavesEveryBoundAsTyped) {
    enter(*s->textEditVdssmin, "0.4");
    enter(*s->textEditRDSmax, "0.00005");
    enter(*s->textEditCissmax, "12345");
    const auto before = s->currentPredicate().format;
    const double vdss = s->vdss_min, rds = s->rds_max, ciss = s->ciss_max;
    EXPECT_EQ(s->textEditVdssmin->text(), "0.4");
    EXPECT_EQ(s->textEditRDSmax->text(), "0.00005");
    enter(*s->textEditPdmax, "300");
    enter(*s->textEditPdmax, "");
    EXPECT_EQ(s->vdss_min, vdss);
    EXPECT_EQ(s->rds_max, rds);
    EXPECT_EQ(s->ciss_max, ciss);
    EXPECT_EQ(s->currentPredicate().format, before);
    EXPECT_NE(before.find("uds >= 0.4"), std::string::npos);
    EXPECT_NE(before.find("rds <= 5e-05"), std::string::npos);
}

TEST_F(MOSFETsSearch, ATogglesColourAndWhenItMatters) {
    const auto before = found(*s);
    s->buttonTjNull->tap();
    EXPECT_TRUE(s->tj_null);
    EXPECT_EQ(s->buttonTjNull->titleColorForState(uikit::ControlState::Normal), uikit::Color::black());
    EXPECT_EQ(found(*s), before);  // no bound: nothing changes
    s->buttonTjNull->tap();
    EXPECT_EQ(s->buttonTjNull->titleColorForState(uikit::ControlState::Normal), uikit::Color::lightGray());

    s->selectorStruct->setSelectedSegmentIndex(1);
    s->find_proc(nullptr);
    enter(*s->textEditIdmax, "5");
    EXPECT_EQ(found(*s), (Names{"P-HOT"}));
    s->buttonIdNull->tap();
    // A part without the key fails the group either way.
    EXPECT_EQ(found(*s), (Names{"P-BLANK", "P-HOT"}));
}

TEST_F(MOSFETsSearch, PastedHostileTextBecomesOnlyItsDigits) {
    for (const std::string text : {"1'0", "1%0", "1%@0", "10' || 1 == 1", "\"10\"", "1) || (1"}) {
        std::string digits;
        for (const char c : text) {
            if (c >= '0' && c <= '9') digits += c;
        }
        s->textEditPdmin->setText(digits);
        s->conditions_changes(s->textEditPdmin.get());
        const auto expected = s->currentPredicate().format;
        const auto rows = found(*s);
        s->textEditPdmin->setText(text);
        s->conditions_changes(s->textEditPdmin.get());
        const auto format = s->currentPredicate().format;
        EXPECT_EQ(format, expected) << text;
        EXPECT_EQ(found(*s), rows) << text;
        EXPECT_EQ(format.find_first_of("'\"@"), std::string::npos) << format;
        EXPECT_EQ(format.find("||"), std::string::npos) << format;
    }
}

TEST_F(MOSFETsSearch, ARowOpensItsOwnDetails) {
    s->ttableView->selectRowAtIndexPath(uikit::IndexPath{0, 1}, false);
    s->didSelectRowAtIndexPath(*s->ttableView, {0, 1});
    auto details = std::dynamic_pointer_cast<QRTXMOSFETsDetails>(shown.family.navigation->topViewController());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->trans_name, "N-SMALL");
}

TEST_F(MOSFETsSearch, KeyboardScrollingBringsTheFieldUpAndBack) {
    auto field = std::make_shared<uikit::TextField>(uikit::Rect{10, 400, 60, 30});
    // A short table, so that the content can move that far.
    s->ttableView->setFrame({0, 0, 320, 100});
    s->ttableView->setContentOffset({0, 0});
    s->texteditpopup(field.get());
    EXPECT_EQ(s->ttableView->contentOffset().y, 233);
    s->texteditpopdown(field.get());
    EXPECT_EQ(s->ttableView->contentOffset().y, 0);
}

TEST_F(MOSFETsSearch, PrintIsNotOfferedAndDoesNothing) {
    ASSERT_TRUE(s->buttonPrint);
    EXPECT_TRUE(s->buttonPrint->isHidden());
}

TEST(MOSFETsSearchDatabase, ADamagedDatabaseIsSaidOnceAndCountsZero) {
    semiconductor_test::TemporaryBundle bundle;
    bundle.writeBytes("MOSFET.v2", "<plist><array><dict>");
    std::vector<std::string> log;
    foundation::setLogHandlerForTesting([&log](std::string_view line) { log.emplace_back(line); });
    uikit::AlertView::discardAllForTesting();
    auto shown = search_test::showSearch<QRTXMOSFETsSearch>("MOSFETDatabase");
    ASSERT_TRUE(shown.screen);
    auto* s = shown.screen.get();
    EXPECT_EQ(s->labelCount->text(), "0");
    auto errors = [] {
        std::size_t n = 0;
        for (const auto& alert : uikit::AlertView::pendingAlerts()) {
            if (alert->message() == "The part database could not be read.") ++n;
        }
        return n;
    };
    // The list tab read the file too: at most one alert each.
    const std::size_t shownAlerts = errors();
    EXPECT_GE(shownAlerts, 1u);
    EXPECT_LE(shownAlerts, 2u);
    enter(*s->textEditPdmin, "10");
    enter(*s->textEditPdmax, "100");
    foundation::setLogHandlerForTesting({});
    EXPECT_EQ(errors(), shownAlerts);
    EXPECT_EQ(s->labelCount->text(), "0");
    EXPECT_FALSE(log.empty());
    EXPECT_TRUE(found(*s).empty());
    uikit::AlertView::discardAllForTesting();
}

}  // namespace
