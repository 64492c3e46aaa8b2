#include "platform/uikit/storyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/control.h"
#include "tests/platform/uikit/controllers/recording_controller.h"

namespace {

using testsupport::RecordingController;
using Log = std::vector<std::string>;

std::shared_ptr<Log> sceneLog() {
    static auto log = std::make_shared<Log>();
    return log;
}

// The builder records what the storyboard has done so far when it runs.
class SceneScreen : public RecordingController {
public:
    SceneScreen(std::string name) : RecordingController(std::move(name), sceneLog()) {}
    bool storyboardSetBeforeAwake = false;
    void awakeFromNib() override {
        storyboardSetBeforeAwake = storyboard() != nullptr;
        RecordingController::awakeFromNib();
    }
};

std::shared_ptr<uikit::ViewController> buildRoot(uikit::Storyboard& storyboard) {
    sceneLog()->push_back("build Root in " + storyboard.name());
    return std::make_shared<SceneScreen>("Root");
}

std::shared_ptr<uikit::ViewController> buildDetails(uikit::Storyboard&) {
    sceneLog()->push_back("build Details");
    return std::make_shared<SceneScreen>("Details");
}

// Registered during static initialisation, as the scene files do.
const uikit::SceneRegistration root{"ControllerTestBoard", "Root", &buildRoot, true};
const uikit::SceneRegistration details{"ControllerTestBoard", "Details", &buildDetails};
const uikit::SceneRegistration other{"ControllerTestBoardWithoutInitial", "Only", &buildDetails};
const uikit::SceneRegistration empty{
    "ControllerTestBoard", "Nothing",
    [](uikit::Storyboard&) -> std::shared_ptr<uikit::ViewController> { return nullptr; }};

// A scene whose button is connected to a misspelt action of its screen.
class ButtonScreen : public uikit::ViewController {
public:
    ButtonScreen() {
        registerAction("buttonCalculate:", [](Responder*) {});
    }
};
const uikit::SceneRegistration misspelt{
    "ControllerTestBoard", "Misspelt", [](uikit::Storyboard&) -> std::shared_ptr<uikit::ViewController> {
        auto screen = std::make_shared<ButtonScreen>();
        auto button = std::make_shared<uikit::Button>();
        button->setTag(5);
        button->addTarget(screen, "buttonCalculat:", uikit::ControlEvent::TouchUpInside);
        return screen;
    }};

class StoryboardTest : public ::testing::Test {
protected:
    void SetUp() override { sceneLog()->clear(); }
};

TEST_F(StoryboardTest, SceneConnectingAMisspeltSelectorFailsToBuildNamingSceneControlAndSelector) {
    auto storyboard = uikit::Storyboard::storyboardWithName("ControllerTestBoard");
    try {
        storyboard->instantiateViewControllerWithIdentifier("Misspelt");
        FAIL() << "the scene was built";
    } catch (const uikit::UnknownSelectorError& error) {
        EXPECT_STREQ(error.what(),
                     "scene \"Misspelt\" of storyboard \"ControllerTestBoard\": the target of a uikit::Button "
                     "tagged 5 does not answer \"buttonCalculat:\"");
    }
}

TEST_F(StoryboardTest, InitialSceneIsBuiltThenGivenItsStoryboardThenAwoken) {
    auto board = uikit::Storyboard::storyboardWithName("ControllerTestBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "ControllerTestBoard");
    auto controller = board->instantiateInitialViewController();
    auto screen = std::dynamic_pointer_cast<SceneScreen>(controller);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "Root");
    EXPECT_EQ(*sceneLog(), (Log{"build Root in ControllerTestBoard", "Root awakeFromNib"}));
    EXPECT_TRUE(screen->storyboardSetBeforeAwake);
    EXPECT_EQ(screen->storyboard(), board.get());
    EXPECT_FALSE(screen->isViewLoaded());  // the view loads when first used
}

TEST_F(StoryboardTest, SceneByIdentifierIsANewControllerEachTime) {
    auto board = uikit::Storyboard::storyboardWithName("ControllerTestBoard");
    auto a = board->instantiateViewControllerWithIdentifier("Details");
    auto b = board->instantiateViewControllerWithIdentifier("Details");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    auto ids = board->sceneIdentifiers();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "Root"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "Details"), ids.end());
    auto names = uikit::Storyboard::storyboardNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "ControllerTestBoard"), names.end());
}

TEST_F(StoryboardTest, UnknownNamesGiveNull) {
    EXPECT_EQ(uikit::Storyboard::storyboardWithName("NoSuchBoard"), nullptr);
    auto board = uikit::Storyboard::storyboardWithName("ControllerTestBoard");
    EXPECT_EQ(board->instantiateViewControllerWithIdentifier("NoSuchScene"), nullptr);
    EXPECT_EQ(board->instantiateViewControllerWithIdentifier("Nothing"), nullptr);  // a builder that made nothing
    auto withoutInitial = uikit::Storyboard::storyboardWithName("ControllerTestBoardWithoutInitial");
    ASSERT_NE(withoutInitial, nullptr);
    EXPECT_EQ(withoutInitial->instantiateInitialViewController(), nullptr);
    EXPECT_NE(withoutInitial->instantiateViewControllerWithIdentifier("Only"), nullptr);
}

TEST_F(StoryboardTest, FirstRegistrationOfANameIsKept) {
    uikit::Storyboard::registerScene("ControllerTestBoard", "Details",
                                     [](uikit::Storyboard&) { return std::make_shared<SceneScreen>("Impostor"); });
    auto board = uikit::Storyboard::storyboardWithName("ControllerTestBoard");
    auto screen = std::dynamic_pointer_cast<SceneScreen>(board->instantiateViewControllerWithIdentifier("Details"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "Details");
}

}  // namespace
