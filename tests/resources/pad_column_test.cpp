// The decoder scenes and the part details pages on a pad keep the phone's form in the
// calculators' centred column, their parts in proportion, instead of spreading over the width.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decoders/resistor_body_view.h"
#include "platform/uikit/device.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/view_controller.h"
#include "resources/storyboards/passive_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "tests/resources/every_scene.h"
#include "tests/support/test_home.h"
#include "ui/menu_catalog.h"

namespace {

const char* const kDecoderScenes[] = {"QRTXResistorColorCode3", "QRTXResistorColorCode4", "QRTXResistorColorCode5",
                                      "QRTXAxialInductors",     "QRTXResistorColorCode",  "QRTXChipResistors",
                                      "QRTXCapacitorValue"};
const char* const kDetailsNibs[] = {"QRTXBipolarDetails", "QRTXMOSFETsDetails", "QRTXIGBTDetails"};

class PadColumn : public ::testing::Test {
protected:
    void SetUp() override { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad); }
    void TearDown() override { uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone); }
    testsupport::TemporaryHome home_;

    static std::shared_ptr<uikit::View> sceneView(const std::string& identifier) {
        const auto scene = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard)
                               ->instantiateViewControllerWithIdentifier(identifier);
        return scene ? scene->view() : nullptr;
    }

    // Every shown view of the page, drawn inside the column and above the tab bar.
    static void expectInColumn(const std::string& what, uikit::View& root) {
        const double left = storyboards::passive_layout::contentLeft();
        const double right = storyboards::passive_layout::contentRight();
        for (const auto& view : root.subviews()) {
            if (view->isHidden() || view->frame().width <= 0) continue;
            const uikit::Rect f = view->frame();
            EXPECT_GE(f.x, left - 0.5) << what << ": a view at " << f.x << " wide " << f.width;
            EXPECT_LE(f.maxX(), right + 0.5) << what << ": a view at " << f.x << " wide " << f.width;
            EXPECT_LE(f.maxY(), storyboards::kit::contentHeight()) << what << ": a view down to " << f.maxY();
        }
    }
};

TEST_F(PadColumn, DecoderScenesLieInTheCentredColumn) {
    for (const char* identifier : kDecoderScenes) {
        const auto view = sceneView(identifier);
        ASSERT_NE(view, nullptr) << identifier;
        expectInColumn(identifier, *view);
        for (const auto& picker : testscenes::shownViews<uikit::PickerView>(*view)) {
            EXPECT_GT(picker->frame().height, 216) << identifier << ": the pad shows more rows of each wheel";
        }
    }
}

TEST_F(PadColumn, BandPartsAreDrawnInTheColumnsProportion) {
    const auto bodyWidth = [](const std::shared_ptr<uikit::View>& view) {
        const auto bodies = testscenes::shownViews<decoders::ResistorBodyView>(*view);
        return bodies.empty() ? 0.0 : bodies.front()->frame().width;
    };
    const double onPad = bodyWidth(sceneView("QRTXResistorColorCode5"));
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
    const double onPhone = bodyWidth(sceneView("QRTXResistorColorCode5"));
    ASSERT_GT(onPhone, 0);
    EXPECT_NEAR(onPad, onPhone * 1.8, 1e-9);
}

TEST_F(PadColumn, DetailsPagesLieInTheCentredColumn) {
    for (const char* nib : kDetailsNibs) {
        uikit::ViewController owner;
        const auto view = uikit::Nib::instantiate(std::string(nib) + "_iPad", owner);
        ASSERT_NE(view, nullptr) << nib;
        expectInColumn(nib, *view);
    }
}

}  // namespace
