// The three part lists through their outlets: loading, the filter, Cancel, frames, opening a
// part, a database that cannot be read, and the bipolar loading overlay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/device.h"
#include "semiconductors/qrtx_bipolar.h"
#include "semiconductors/qrtx_bipolar_details.h"
#include "semiconductors/qrtx_bipolar_tabs.h"
#include "semiconductors/qrtx_igbt_details.h"
#include "semiconductors/qrtx_mosfets_details.h"
#include "tests/semiconductors/semiconductor_test_support.h"

namespace {

using namespace semiconductor_test;
using Strings = std::vector<std::string>;

struct Family {
    const char* scene;
    const char* database;
};

const Family kFamilies[] = {{"IGBTDatabase", "IGBT.v2"}, {"BipolarDatabase", "BI.v2"}, {"MOSFETDatabase", "MOSFET.v2"}};

void PrintTo(const Family& family, std::ostream* out) { *out << family.scene; }

class PartList : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override { uikit::AlertView::discardAllForTesting(); }
    void TearDown() override {
        uikit::AlertView::discardAllForTesting();
        uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
        uikit::Screen::mainScreen().setPhoneHeight(568);
    }
    ShownFamily show(const Value::Array& parts) {
        bundle_.writeDatabase(GetParam().database, Value(parts));
        auto shown = showFamily(GetParam().scene);
        EXPECT_TRUE(shown.list);
        return shown;
    }
    void type(PartListScreen& list, const std::string& text) { list.searchBar->typeText(text); }

    TemporaryBundle bundle_;
};

INSTANTIATE_TEST_SUITE_P(Families, PartList, ::testing::ValuesIn(kFamilies));

TEST_P(PartList, ShowsEveryRecordInFileOrderWithAChevron) {
    auto shown = show({part("2N3904"), part("BC547B"), part("bc557"), part("2N3904", "other")});
    auto& list = *shown.list;
    EXPECT_EQ(rowTitles(list), (Strings{"2N3904", "BC547B", "bc557", "2N3904"}));
    const auto cell = list.ttableView->cellForRowAtIndexPath({0, 0});
    EXPECT_EQ(cell->reuseIdentifier(), "Cell");
    EXPECT_EQ(cell->accessoryType(), uikit::TableViewCellAccessoryType::DisclosureIndicator);
    EXPECT_EQ(list.titleForHeaderInSection(*list.ttableView, 0), "");
    EXPECT_EQ(list.ttableView->tableHeaderView(), list.searchBar);
    EXPECT_EQ(list.searchBar->autocorrectionType(), uikit::TextAutocorrectionType::No);
}

TEST_P(PartList, FiltersByPartNumberIgnoringCaseInRecordOrder) {
    auto shown =
        show({part("2N3904"), part("BC547B"), part("bc557"), part("A%1"), part("B'2"), part("C*3"), part("D\\4")});
    auto& list = *shown.list;
    type(list, "C5");
    EXPECT_TRUE(list.searching);
    EXPECT_EQ(rowTitles(list), (Strings{"BC547B", "bc557"}));
    EXPECT_EQ(list.titleForHeaderInSection(*list.ttableView, 0), "Search Results");
    for (const auto& [typed, only] :
         std::vector<std::pair<std::string, std::string>>{{"%", "A%1"}, {"'", "B'2"}, {"*", "C*3"}, {"\\", "D\\4"}}) {
        list.searchBar->setText("");
        list.searchBarTextDidChange(*list.searchBar, "");
        type(list, typed);
        EXPECT_EQ(rowTitles(list), (Strings{only})) << typed;
    }
    list.searchBar->setText("");
    type(list, "zz");
    EXPECT_TRUE(rowTitles(list).empty());
    EXPECT_EQ(list.titleForHeaderInSection(*list.ttableView, 0), "Search Results");
}

TEST_P(PartList, EditingBeginsWithoutSelectionOrScrollingAndCancelOnTheTabsItem) {
    auto shown = show({part("2N3904"), part("BC547B")});
    auto& list = *shown.list;
    list.searchBar->becomeFirstResponder();
    EXPECT_TRUE(list.searching);
    EXPECT_FALSE(list.letUserSelectRow);
    EXPECT_FALSE(list.ttableView->isScrollEnabled());
    EXPECT_EQ(rowTitles(list).size(), 2u);
    const auto cancel = shown.tabs->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title, "Cancel");
    EXPECT_EQ(cancel->style, uikit::BarButtonItemStyle::Done);
    list.ttableView->tapRow({0, 0});
    EXPECT_EQ(shown.navigation->topViewController(), shown.tabs);  // the tap is ignored

    type(list, "BC");
    EXPECT_TRUE(list.letUserSelectRow);
    EXPECT_TRUE(list.ttableView->isScrollEnabled());
    cancel->tap();
    EXPECT_FALSE(shown.tabs->navigationItem().rightBarButtonItem());
    EXPECT_EQ(list.searchBar->text(), "");
    EXPECT_FALSE(list.searchBar->isFirstResponder());
    EXPECT_FALSE(list.searching);
    EXPECT_TRUE(list.letUserSelectRow);
    EXPECT_TRUE(list.ttableView->isScrollEnabled());
    EXPECT_EQ(rowTitles(list), (Strings{"2N3904", "BC547B"}));
}

TEST_P(PartList, TheSearchButtonDoublesNoRow) {
    auto shown = show({part("BC547B"), part("BC557")});
    auto& list = *shown.list;
    type(list, "BC");
    list.searchBarSearchButtonClicked(*list.searchBar);
    list.searchBar->pressSearchButton();
    EXPECT_EQ(list.copyListOfItems(), (Strings{"BC547B", "BC557"}));
    EXPECT_EQ(rowTitles(list), (Strings{"BC547B", "BC557"}));
}

TEST_P(PartList, EachResultRowOpensTheRecordItWasFoundIn) {
    auto shown = show({part("2N3055", "first maker"), part("BC547B"), part("2N3055", "second maker")});
    auto& list = *shown.list;
    type(list, "3055");
    ASSERT_EQ(rowTitles(list), (Strings{"2N3055", "2N3055"}));
    std::vector<std::string> makers;
    for (int64_t row = 0; row < 2; ++row) {
        list.ttableView->tapRow({0, row});
        const auto top = shown.navigation->topViewController();
        ASSERT_NE(top, shown.tabs);
        EXPECT_EQ(top->title(), "2N3055");
        top->view();
        // The maker's label shows the record that was opened.
        std::string maker;
        if (auto igbt = std::dynamic_pointer_cast<QRTXIGBTDetails>(top)) maker = igbt->labelManuf->text();
        if (auto bipolar = std::dynamic_pointer_cast<QRTXBipolarDetails>(top)) maker = bipolar->labelManuf->text();
        if (auto mosfet = std::dynamic_pointer_cast<QRTXMOSFETsDetails>(top)) maker = mosfet->labelManuf->text();
        makers.push_back(maker);
        shown.navigation->popViewControllerAnimated(false);
    }
    EXPECT_EQ(makers, (Strings{"first maker", "second maker"}));
}

TEST_P(PartList, FramesFollowTheDevice) {
    struct Device {
        uikit::UserInterfaceIdiom idiom;
        double height;
        uikit::Rect typed, empty;
    };
    const Device devices[] = {
        {uikit::UserInterfaceIdiom::Phone, 480, {0, 0, 320, 200}, {0, 0, 320, 367}},
        {uikit::UserInterfaceIdiom::Phone, 568, {0, 0, 320, 288}, {0, 0, 320, 455}},
        {uikit::UserInterfaceIdiom::Pad, 568, {0, 0, 768, 740}, {0, 0, 768, 960}},
    };
    for (const auto& device : devices) {
        uikit::Device::current().setUserInterfaceIdiom(device.idiom);
        uikit::Screen::mainScreen().setPhoneHeight(device.height);
        auto shown = show({part("BC547B")});
        auto& list = *shown.list;
        type(list, "B");
        EXPECT_EQ(list.ttableView->frame(), device.typed) << device.height;
        type(list, "\b");
        EXPECT_EQ(list.ttableView->frame(), device.empty) << device.height;
        EXPECT_FALSE(list.searching);
        EXPECT_FALSE(list.letUserSelectRow);
        list.doneSearching_Clicked(nullptr);
        EXPECT_EQ(list.ttableView->frame(), device.empty);
    }
}

TEST_P(PartList, ADatabaseThatCannotBeReadShowsAnEmptyListAndOneAlert) {
    const std::string damaged[] = {"", "<?xml version=\"1.0\"?><plist><array><dict><key>marking", "not a plist at all",
                                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"};
    for (const auto& bytes : damaged) {
        uikit::AlertView::discardAllForTesting();
        if (!bytes.empty()) bundle_.writeBytes(GetParam().database, bytes);
        auto shown = showFamily(GetParam().scene);
        ASSERT_TRUE(shown.list);
        EXPECT_EQ(shown.list->ttableView->numberOfRowsInSection(0), 0);
        EXPECT_FALSE(shown.list->superArray);
        const auto alerts = uikit::AlertView::pendingAlerts();
        ASSERT_EQ(alerts.size(), 1u) << bytes;
        EXPECT_EQ(alerts[0]->title(), "Error");
        EXPECT_EQ(alerts[0]->message(), "The part database could not be read.");
        EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "OK");
        // Appearing again tries again (IGBT and bipolar) but tells the user no more.
        shown.navigation->beginAppearanceTransition(false, false);
        shown.navigation->endAppearanceTransition();
        shown.navigation->beginAppearanceTransition(true, false);
        shown.navigation->endAppearanceTransition();
        EXPECT_EQ(uikit::AlertView::pendingAlerts().size(), 1u);
    }
}

TEST_P(PartList, GoodRecordsOfAPartlyDamagedDatabaseAreListed) {
    auto shown = show({Value("text"), Value(Value::Dictionary{{"marking", 5}}), part("<b>x</b> & y"),
                       part("BC547B", "", {{"powerd", "much"}, {"powerc", "much"}, {"uds", "much"}})});
    EXPECT_EQ(rowTitles(*shown.list), (Strings{"<b>x</b> & y", "BC547B"}));
    EXPECT_TRUE(uikit::AlertView::pendingAlerts().empty());
}

TEST(PartLists, IGBTAndBipolarLoadOnTheirFirstAppearanceAndClearTheSelection) {
    TemporaryBundle bundle;
    bundle.writeDatabase("IGBT.v2", Value(Value::Array{part("FGA25N120ANTD")}));
    bundle.writeDatabase("BI.v2", Value(Value::Array{part("2N3904")}));
    bundle.writeDatabase("MOSFET.v2", Value(Value::Array{part("2N7000")}));
    for (const char* scene : {"IGBTDatabase", "BipolarDatabase"}) {
        auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
        auto tabs = std::dynamic_pointer_cast<uikit::TabBarController>(
            storyboard->instantiateViewControllerWithIdentifier(scene));
        auto list = std::dynamic_pointer_cast<PartListScreen>(tabs->viewControllers().at(0));
        list->view();
        EXPECT_FALSE(list->superArray) << scene;
        auto navigation = std::make_shared<uikit::NavigationController>(tabs);
        navigation->view();
        navigation->beginAppearanceTransition(true, false);
        navigation->endAppearanceTransition();
        ASSERT_TRUE(list->superArray) << scene;
        list->ttableView->tapRow({0, 0});
        navigation->popViewControllerAnimated(false);
        EXPECT_FALSE(list->ttableView->indexPathForSelectedRow()) << scene;
    }
    auto mosfet = showFamily("MOSFETDatabase");
    mosfet.list->ttableView->tapRow({0, 0});
    mosfet.navigation->popViewControllerAnimated(false);
    EXPECT_EQ(mosfet.list->ttableView->indexPathForSelectedRow(), (uikit::IndexPath{0, 0}));
}

TEST(PartLists, TheBipolarOverlayShowsAtOnceAndGoesAfterTheFirstAppearance) {
    TemporaryBundle bundle;
    bundle.writeDatabase("BI.v2", Value(Value::Array{part("2N3904")}));
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    auto tabs = std::dynamic_pointer_cast<QRTXBipolarTabs>(
        storyboard->instantiateViewControllerWithIdentifier("BipolarDatabase"));
    ASSERT_TRUE(tabs);
    auto list = std::dynamic_pointer_cast<QRTXBipolar>(tabs->viewControllers().at(0));
    list->view();
    ASSERT_TRUE(list->stopView);
    EXPECT_EQ(list->stopView->frame(), list->view()->bounds());
    EXPECT_DOUBLE_EQ(list->stopView->alpha(), 0.8);
    auto spinner = std::dynamic_pointer_cast<uikit::ImageView>(list->stopView->subviews().at(0));
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(list->view()->subviews().back(), list->stopView);
    auto navigation = std::make_shared<uikit::NavigationController>(tabs);
    navigation->view();
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    EXPECT_FALSE(list->stopView);
    EXPECT_EQ(list->view()->subviews().size(), 1u);  // only the table
    navigation->beginAppearanceTransition(false, false);
    navigation->endAppearanceTransition();
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    EXPECT_FALSE(list->stopView);
    EXPECT_TRUE(tabs->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::Portrait));
    EXPECT_FALSE(tabs->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::LandscapeLeft));
}

}  // namespace
