#include "shell/qrtx_main_for_review.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/qrtx_other_apps.h"
#include "shell/review_reminder.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/date.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/run_loop.h"
#include "platform/foundation/url_connection.h"
#include "platform/foundation/user_defaults.h"
#include "platform/uikit/alert_view.h"
#include "platform/uikit/application.h"
#include "platform/network/reachability.h"
#include "platform/uikit/device.h"
#include "platform/uikit/navigation_controller.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/window.h"
#include "ui/menu_catalog.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_home.h"

namespace {

using foundation::Value;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

year_month_day ymd(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// Other-applications lists: entries in sections.
Value item(const char* name, Value isNew) {
    Value::Dictionary entry{{"name", Value(name)}, {"link", Value("https://example.org/app")}};
    if (!isNew.isNull()) entry.emplace("new", std::move(isNew));
    return Value(std::move(entry));
}

Value section(Value::Array items) {
    return Value(Value::Dictionary{{"name_en", Value("Apps")}, {"sublist", Value(std::move(items))}});
}

Value manyNew(int count) {
    Value::Array items;
    for (int i = 0; i < count; ++i) items.push_back(item("App", Value(true)));
    return Value(Value::Dictionary{{"0001", section(std::move(items))}});
}

// A fresh home, no alerts, a fixed day, and opened addresses captured.
class RootStart : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::AlertView::discardAllForTesting();
        setToday(ymd(2016, 1, 3));
        uikit::Application::sharedApplication().setOpenURLHandler([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        uikit::AlertView::discardAllForTesting();
        uikit::Application::sharedApplication().setOpenURLHandler({});
        foundation::Date::setNowForTesting(std::nullopt);
    }

    static void setToday(const year_month_day& date) {
        const auto midnight = foundation::startOfDay(date);
        ASSERT_TRUE(midnight);
        foundation::Date::setNowForTesting(midnight->addingTimeInterval(10 * 3600));
    }

    // The root as the application gets it: the main storyboard's initial scene, view loaded.
    static std::shared_ptr<QRTXMainForReview> start() {
        auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
        EXPECT_TRUE(storyboard);
        if (!storyboard) return nullptr;
        auto root = std::dynamic_pointer_cast<QRTXMainForReview>(storyboard->instantiateInitialViewController());
        EXPECT_TRUE(root);
        if (root) root->view();
        return root;
    }

    // The Documents folder, made as the file manager makes it on first use.
    std::filesystem::path documents() const {
        foundation::FileManager::defaultManager().documentsDirectory();
        return home_.documents();
    }
    std::optional<std::string> reminderFile() const {
        return foundation::FileManager::defaultManager().readFile((documents() / "file.rev").string());
    }
    static std::vector<std::shared_ptr<uikit::AlertView>> reminderAlerts() {
        std::vector<std::shared_ptr<uikit::AlertView>> found;
        for (const auto& alert : uikit::AlertView::pendingAlerts()) {
            if (alert->title() == "Reminder") found.push_back(alert);
        }
        return found;
    }

    testsupport::TemporaryHome home_;
    std::vector<std::string> opened_;
};

TEST_F(RootStart, PathsPointIntoDocuments) {
    const auto root = start();
    ASSERT_TRUE(root);
    ASSERT_FALSE(root->paths.empty());
    EXPECT_EQ(root->documentsDirectory, root->paths.front());
    EXPECT_EQ(std::filesystem::path(root->documentsDirectory), documents());
    EXPECT_EQ(std::filesystem::path(root->filename), documents() / "file.rev");
}

TEST_F(RootStart, HasTheOtherApplicationsTabAtIndexThree) {
    const auto root = start();
    ASSERT_TRUE(root);
    EXPECT_GE(root->viewControllers().size(), 4u);
    EXPECT_EQ(root->tabBarItems().at(3)->title, "Apps");
}

TEST_F(RootStart, AnswersPortraitBothWaysOnly) {
    const auto root = start();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::Portrait));
    EXPECT_TRUE(root->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::PortraitUpsideDown));
    EXPECT_FALSE(root->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::LandscapeLeft));
    EXPECT_FALSE(root->shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation::LandscapeRight));
}

// The start as the application makes it: the window is made with the hold on the work that waits
// for its first frame, then shown; the update host is a local server and the network is up.
class RootWindowStart : public RootStart {
protected:
    static constexpr const char* kStampPath = "/updates/last_update.js";
    static constexpr int kPatience = 10000;

    void SetUp() override {
        RootStart::SetUp();
        ASSERT_TRUE(server_.isListening());
        server_.setRoute(kStampPath, {200, "text/plain", "20240315"});
        foundation::UserDefaults::standard().setObject("update_host_url", Value(server_.baseURL()));
        network::Reachability::setStatusForTesting(network::ReachableViaWiFi);
    }
    void TearDown() override {
        // A hold that was never released would keep the next case's work back.
        foundation::processEventsUntil([] { return !uikit::isHoldingUntilFirstFrame(); }, kPatience);
        foundation::processEventsUntil([] { return foundation::URLConnection::activeConnectionCount() == 0; },
                                       kPatience);
        network::Reachability::setStatusForTesting(std::nullopt);
        uikit::Application::sharedApplication().setKeyWindow(nullptr);
        RootStart::TearDown();
    }

    std::shared_ptr<QRTXMainForReview> makeWindow() {
        uikit::holdUntilFirstFrame();
        window_ = std::make_shared<uikit::Window>(uikit::Screen::mainScreen().bounds());
        auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
        window_->setRootViewController(storyboard->instantiateInitialViewController());
        return std::dynamic_pointer_cast<QRTXMainForReview>(window_->rootViewController());
    }
    static std::shared_ptr<QRTXOtherApps> otherAppsTab(const QRTXMainForReview& root) {
        const auto stack =
            std::dynamic_pointer_cast<uikit::NavigationController>(root.viewControllers().at(kOtherApps));
        return stack ? std::dynamic_pointer_cast<QRTXOtherApps>(stack->viewControllers().front()) : nullptr;
    }
    static bool quiet() { return foundation::URLConnection::activeConnectionCount() == 0; }

    static constexpr std::size_t kOtherApps = QRTXMainForReview::kOtherAppsTabIndex;
    testsupport::LocalHttpServer server_;
    std::shared_ptr<uikit::Window> window_;
};

TEST_F(RootWindowStart, TheNetworkWaitsForTheFirstFrameAndTheListIsRefreshedOnce) {
    ASSERT_TRUE(
        foundation::PropertyList::writeFile(Value(Value::Dictionary{{"0001", section({item("A", Value(true))})}}),
                                            (documents() / "qrtx_others_web.plist").string()));
    const auto root = makeWindow();
    ASSERT_TRUE(root);
    // Made, not yet on screen: nothing has gone to the network, the later steps wait in order.
    EXPECT_TRUE(quiet());
    EXPECT_FALSE(std::filesystem::exists(documents() / "microchip8"));
    EXPECT_EQ(reminderFile(), "03 01 2016 2.05") << "the steps before the network ran";

    window_->makeKeyAndVisible();
    ASSERT_TRUE(foundation::processEventsUntil([] { return !uikit::isHoldingUntilFirstFrame(); }, kPatience));
    EXPECT_TRUE(std::filesystem::is_directory(documents() / "microchip8"));
    ASSERT_TRUE(
        foundation::processEventsUntil([&] { return server_.requestCount(kStampPath) > 0 && quiet(); }, kPatience));
    ASSERT_TRUE(foundation::processEventsUntil(
        [&] { return root->tabBarItems().at(kOtherApps)->badgeValue().has_value(); }, kPatience));
    EXPECT_EQ(server_.requestCount(kStampPath), 1u) << "one refresh per start: the view-less instance's";
}

TEST_F(RootWindowStart, TheOtherApplicationsScreenLoadsWhenItsTabIsChosen) {
    const auto root = makeWindow();
    ASSERT_TRUE(root);
    window_->makeKeyAndVisible();
    ASSERT_TRUE(
        foundation::processEventsUntil([&] { return server_.requestCount(kStampPath) > 0 && quiet(); }, kPatience));
    const auto tab = otherAppsTab(*root);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->main_path.empty()) << "its viewDidLoad has not run";
    EXPECT_FALSE(tab->hostReachable);

    root->tapTab(kOtherApps);
    EXPECT_EQ(std::filesystem::path(tab->main_path), documents());
    EXPECT_TRUE(tab->hostReachable);
    // The tab's own refresh, now that it is shown.
    ASSERT_TRUE(
        foundation::processEventsUntil([&] { return server_.requestCount(kStampPath) == 2 && quiet(); }, kPatience));
}

// The steps of the start-up in their order: the language override and the paths are in place
// when the reminder is asked, the folders are made after it, and the badge comes later still.
class OrderProbe : public QRTXMainForReview {
public:
    void callReview() override {
        const auto& files = foundation::FileManager::defaultManager();
        languagesAtReminder = foundation::UserDefaults::standard().objectForKey("AppleLanguages");
        filenameAtReminder = filename;
        foldersAtReminder = files.fileExistsAtPath(foundation::joinPath(documentsDirectory, "microchip8")) ||
                            files.fileExistsAtPath(foundation::joinPath(documentsDirectory, "atmel8"));
        badgeAtReminder = tabBarItems().at(3)->badgeValue();
        QRTXMainForReview::callReview();
    }
    Value languagesAtReminder;
    std::string filenameAtReminder;
    bool foldersAtReminder = true;
    std::optional<std::string> badgeAtReminder;
};

TEST_F(RootStart, StartUpRunsInItsOrder) {
    ASSERT_TRUE(
        foundation::PropertyList::writeFile(Value(Value::Dictionary{{"0001", section({item("A", Value(true))})}}),
                                            (documents() / "qrtx_others_web.plist").string()));
    std::ofstream(documents() / "file.rev") << "01 01 2016 2.05";
    foundation::UserDefaults::standard().setInteger("lang_override", 1);
    foundation::UserDefaults::standard().setObject("locale_manual", Value("de"));

    const auto root = std::make_shared<OrderProbe>();
    std::vector<std::shared_ptr<uikit::ViewController>> tabs;
    for (int i = 0; i < 5; ++i) {
        tabs.push_back(std::make_shared<uikit::ViewController>());
        tabs.back()->setTabBarItem(std::make_shared<uikit::TabBarItem>("Tab", nullptr, i));
    }
    root->setViewControllers(tabs);
    root->view();

    EXPECT_EQ(root->languagesAtReminder, Value(Value::Array{"de"}));
    EXPECT_EQ(std::filesystem::path(root->filenameAtReminder), documents() / "file.rev");
    EXPECT_FALSE(root->foldersAtReminder);
    EXPECT_EQ(root->badgeAtReminder, std::nullopt);
    EXPECT_EQ(reminderAlerts().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(documents() / "microchip8"));
    EXPECT_TRUE(std::filesystem::is_directory(documents() / "atmel8"));
    // Only the delayed call sets the badge.
    EXPECT_EQ(root->tabBarItems().at(3)->badgeValue(), std::nullopt);
    EXPECT_TRUE(
        foundation::processEventsUntil([&root] { return root->tabBarItems().at(3)->badgeValue().has_value(); }, 5000));
    EXPECT_EQ(root->tabBarItems().at(3)->badgeValue(), "1");
}

// The language override, from the settings "lang_override" and "locale_manual".
struct LanguageCase {
    const char* name;
    Value langOverride;  // null: not set
    Value localeManual;  // null: not set
    Value earlier;       // "AppleLanguages" before the start
    Value expected;      // null: removed
};

class RootLanguage : public RootStart, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(RootLanguage, SetsOrRemovesAppleLanguagesAndSavesIt) {
    const LanguageCase& c = GetParam();
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setObject("lang_override", c.langOverride);
    defaults.setObject("locale_manual", c.localeManual);
    defaults.setObject("AppleLanguages", c.earlier);
    ASSERT_TRUE(start());
    EXPECT_EQ(defaults.objectForKey("AppleLanguages"), c.expected);

    // Saved: a fresh read of the settings file sees the same.
    foundation::UserDefaults::resetStandardForTesting();
    EXPECT_EQ(foundation::UserDefaults::standard().objectForKey("AppleLanguages"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RootLanguage,
    ::testing::Values(LanguageCase{"AbsentRemovesEarlier", Value(), Value(), Value(Value::Array{"fr"}), Value()},
                      LanguageCase{"ZeroRemovesEarlier", Value(0), Value("de"), Value(Value::Array{"fr"}), Value()},
                      LanguageCase{"ZeroWithNothingEarlier", Value(0), Value(), Value(), Value()},
                      LanguageCase{"OnSetsTheCode", Value(1), Value("de"), Value(), Value(Value::Array{"de"})},
                      LanguageCase{"OnReplacesEarlier", Value(1), Value("de-AT"), Value(Value::Array{"fr", "en"}),
                                   Value(Value::Array{"de-AT"})},
                      LanguageCase{"OnWithoutLocaleGivesEmptyList", Value(1), Value(), Value(Value::Array{"fr"}),
                                   Value(Value::Array{})},
                      LanguageCase{"OnWithNonStringLocaleGivesEmptyList", Value(7), Value(12), Value(),
                                   Value(Value::Array{})},
                      LanguageCase{"OnAsText", Value("2"), Value("it"), Value(), Value(Value::Array{"it"})}),
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.name); });

// The datasheet folders of the catalogs.
TEST_F(RootStart, CreatesTheCatalogFolders) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(std::filesystem::is_directory(documents() / "microchip8"));
    EXPECT_TRUE(std::filesystem::is_directory(documents() / "atmel8"));
}

TEST_F(RootStart, LeavesWhatExistsAtTheFolderPaths) {
    std::filesystem::create_directories(documents() / "microchip8");
    std::ofstream(documents() / "microchip8" / "PIC16F84A.pdf") << "%PDF-1.4";
    std::ofstream(documents() / "atmel8") << "not a folder";
    ASSERT_TRUE(start());

    EXPECT_TRUE(std::filesystem::is_regular_file(documents() / "microchip8" / "PIC16F84A.pdf"));
    EXPECT_TRUE(std::filesystem::is_regular_file(documents() / "atmel8"));
    EXPECT_EQ(foundation::FileManager::defaultManager().readFile((documents() / "atmel8").string()), "not a folder");
}

// The review reminder over successive starts.
TEST_F(RootStart, FirstStartWritesTodayAndShowsNoReminder) {
    ASSERT_TRUE(start());
    EXPECT_EQ(reminderFile(), "03 01 2016 2.05");
    EXPECT_TRUE(reminderAlerts().empty());
}

TEST_F(RootStart, SecondStartShowsTheReminderWithItsButtons) {
    ASSERT_TRUE(start());
    const auto root = start();
    ASSERT_TRUE(root);
    const auto alerts = reminderAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    const auto& alert = alerts.front();
    EXPECT_EQ(alert->message(), "Please write review for this app");
    ASSERT_EQ(alert->numberOfButtons(), 3u);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "No, thanks");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "Yes, I will");
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "Remind me later");
}

TEST_F(RootStart, NoThanksEndsTheReminderForGood) {
    ASSERT_TRUE(start());
    const auto root = start();
    ASSERT_EQ(reminderAlerts().size(), 1u);
    reminderAlerts().front()->pressButton(0);
    EXPECT_EQ(reminderFile(), "31 12 9999 2.05");
    EXPECT_TRUE(opened_.empty());

    uikit::AlertView::discardAllForTesting();
    setToday(ymd(2030, 6, 1));
    ASSERT_TRUE(start());
    EXPECT_TRUE(reminderAlerts().empty());
}

TEST_F(RootStart, YesEndsTheReminderAndOpensTheReviewPage) {
    foundation::UserDefaults::standard().setObject("review_url", Value("https://example.org/write-review"));
    ASSERT_TRUE(start());
    const auto root = start();
    ASSERT_EQ(reminderAlerts().size(), 1u);
    reminderAlerts().front()->pressButton(1);
    EXPECT_EQ(reminderFile(), "31 12 9999 2.05");
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/write-review"});

    uikit::AlertView::discardAllForTesting();
    ASSERT_TRUE(start());
    EXPECT_TRUE(reminderAlerts().empty());
}

TEST_F(RootStart, YesOpensTheDefaultPageWithoutASetting) {
    ASSERT_TRUE(start());
    const auto root = start();
    ASSERT_EQ(reminderAlerts().size(), 1u);
    reminderAlerts().front()->pressButton(1);
    EXPECT_EQ(opened_, std::vector<std::string>{std::string(ReviewReminder::kDefaultReviewURL)});
}

TEST_F(RootStart, RemindLaterWaitsFiveDaysFromToday) {
    ASSERT_TRUE(start());  // 3 January 2016
    setToday(ymd(2016, 2, 27));
    const auto root = start();
    ASSERT_EQ(reminderAlerts().size(), 1u);
    reminderAlerts().front()->pressButton(2);
    EXPECT_EQ(reminderFile(), " 3  3 2016 2.05");  // 2016 is a leap year

    uikit::AlertView::discardAllForTesting();
    setToday(ymd(2016, 3, 2));
    ASSERT_TRUE(start());
    EXPECT_TRUE(reminderAlerts().empty());

    setToday(ymd(2016, 3, 3));
    ASSERT_TRUE(start());
    EXPECT_EQ(reminderAlerts().size(), 1u);
}

TEST_F(RootStart, OtherButtonIndicesChangeNothing) {
    ASSERT_TRUE(start());
    const auto root = start();
    ASSERT_TRUE(root);
    for (const int64_t index : {-1, 3, 99}) root->alertViewClickedButtonAtIndex(nullptr, index);
    EXPECT_EQ(reminderFile(), "03 01 2016 2.05");
    EXPECT_TRUE(opened_.empty());
}

// The news badge of tab item 3, a second after the start.
struct BadgeCase {
    const char* name;
    Value list;
    std::optional<std::string> badge;
};

class RootBadge : public RootStart, public ::testing::WithParamInterface<BadgeCase> {
protected:
    // Waits for the delayed call, which replaces the marker that the test put on the tab.
    static std::optional<std::string> badgeAfterDelay(const std::shared_ptr<QRTXMainForReview>& root) {
        const auto tab = root->tabBarItems().at(3);
        foundation::processEventsUntil([&tab] { return tab->badgeValue() != std::optional<std::string>("marker"); },
                                       5000);
        return tab->badgeValue();
    }
};

TEST_P(RootBadge, CountsTheNewEntriesOfTheDownloadedList) {
    ASSERT_TRUE(foundation::PropertyList::writeFile(GetParam().list, (documents() / "qrtx_others_web.plist").string()));
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    auto root = std::dynamic_pointer_cast<QRTXMainForReview>(storyboard->instantiateInitialViewController());
    ASSERT_TRUE(root);
    root->tabBarItems().at(3)->setBadgeValue("marker");
    root->view();
    // Not at once: the badge waits for the delayed call.
    EXPECT_EQ(root->tabBarItems().at(3)->badgeValue(), "marker");
    EXPECT_EQ(badgeAfterDelay(root), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RootBadge,
    ::testing::Values(
        BadgeCase{"TwoOfThree",
                  Value(Value::Dictionary{
                      {"0001", section({item("A", Value(true)), item("B", Value(false)), item("C", Value(1))})}}),
                  "2"},
        BadgeCase{"AcrossSections",
                  Value(Value::Dictionary{{"0002", section({item("A", Value(true))})},
                                          {"0001", section({item("B", Value(true)), item("C", Value())})}}),
                  "2"},
        BadgeCase{"NoneNew",
                  Value(Value::Dictionary{{"0001", section({item("A", Value(false)), item("B", Value(0))})}}),
                  std::nullopt},
        BadgeCase{"EmptyList", Value(Value::Dictionary{}), std::nullopt}, BadgeCase{"MoreThan255", manyNew(300), "300"},
        BadgeCase{"Exactly256", manyNew(256), "256"},
        BadgeCase{"DamagedShapesAreSkipped",
                  Value(Value::Dictionary{
                      {"0001", section({item("A", Value(true)), Value("not an entry"), Value(5),
                                        Value(Value::Array{Value(true)}), item("B", Value(Value::Array{}))})},
                      {"0002", Value("not a section")},
                      {"0003", Value(Value::Dictionary{{"sublist", Value("not a list")}})},
                      {"0004", Value(Value::Dictionary{{"name_en", Value("no sublist")}})},
                      {"0005", section({item("C", Value("YES")), item("D", Value(2.5))})}}),
                  "3"}),
    [](const ::testing::TestParamInfo<BadgeCase>& p) { return std::string(p.param.name); });

// Where no Documents copy can be read, the bundle's default list is counted; without any list
// the count is 0.
class RootBadgeBundle : public RootBadge {
protected:
    void SetUp() override {
        RootBadge::SetUp();
        bundle_ = testsupport::makeTemporaryFolder("zelvor-bundle-");
        setenv("ZELVOR_BUNDLE", bundle_.c_str(), 1);
        foundation::Bundle::resetMainForTesting();
    }
    void TearDown() override {
        unsetenv("ZELVOR_BUNDLE");
        foundation::Bundle::resetMainForTesting();
        std::error_code error;
        std::filesystem::remove_all(bundle_, error);
        RootBadge::TearDown();
    }
    void shipList(const Value& list) const {
        std::filesystem::create_directories(bundle_ / "plists");
        ASSERT_TRUE(foundation::PropertyList::writeFile(list, (bundle_ / "plists" / "qrtx_others.plist").string()));
    }
    std::shared_ptr<QRTXMainForReview> startMarked() {
        auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
        auto root = std::dynamic_pointer_cast<QRTXMainForReview>(storyboard->instantiateInitialViewController());
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        root->tabBarItems().at(3)->setBadgeValue("marker");
        root->view();
        return root;
    }

    std::filesystem::path bundle_;
};

TEST_F(RootBadgeBundle, TakesTheBundleListWithoutADocumentsCopy) {
    shipList(Value(Value::Dictionary{{"0001", section({item("A", Value(true)), item("B", Value(true))})}}));
    const auto root = startMarked();
    ASSERT_TRUE(root);
    EXPECT_EQ(badgeAfterDelay(root), "2");
}

TEST_F(RootBadgeBundle, CountsADamagedDocumentsCopyAsEmpty) {
    shipList(Value(Value::Dictionary{{"0001", section({item("A", Value(true))})}}));
    std::ofstream(documents() / "qrtx_others_web.plist") << "<?xml version=\"1.0\"?><plist><dict><key>";
    const auto root = startMarked();
    ASSERT_TRUE(root);
    EXPECT_EQ(badgeAfterDelay(root), std::nullopt);
}

TEST_F(RootBadgeBundle, CountsADocumentsCopyThatIsNoDictionaryAsEmpty) {
    shipList(Value(Value::Dictionary{{"0001", section({item("A", Value(true))})}}));
    ASSERT_TRUE(foundation::PropertyList::writeFile(Value(Value::Array{Value(1)}),
                                                    (documents() / "qrtx_others_web.plist").string()));
    const auto root = startMarked();
    ASSERT_TRUE(root);
    EXPECT_EQ(badgeAfterDelay(root), std::nullopt);
}

TEST_F(RootBadgeBundle, NoListAtAllGivesNoBadge) {
    const auto root = startMarked();
    ASSERT_TRUE(root);
    EXPECT_EQ(badgeAfterDelay(root), std::nullopt);
    EXPECT_EQ(root->numberOfNews(), 0u);
    EXPECT_TRUE(root->mainList.empty());
    EXPECT_TRUE(root->sects.empty());
}

TEST_F(RootStart, SectionKeysAreSorted) {
    ASSERT_TRUE(foundation::PropertyList::writeFile(
        Value(Value::Dictionary{{"0010", section({})}, {"0002", section({})}, {"0001", section({})}}),
        (documents() / "qrtx_others_web.plist").string()));
    const auto root = start();
    ASSERT_TRUE(root);
    root->setMainList();
    EXPECT_EQ(root->sects, (std::vector<std::string>{"0001", "0002", "0010"}));
}

TEST_F(RootStart, ARootGoneBeforeTheDelayIsNotCalled) {
    std::weak_ptr<QRTXMainForReview> gone;
    {
        const auto root = start();
        ASSERT_TRUE(root);
        gone = root;
    }
    ASSERT_TRUE(gone.expired());
    // The delayed call finds no controller and does nothing (the sanitizers watch this).
    testsupport::runEventLoopFor(1300);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
