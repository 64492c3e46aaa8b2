#pragma once

// Shared steps of the decoder screen tests: make a screen from its scene (or have a fixture make
// it), pick picker rows as the user would, and read the band pictures shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decoders/qrtx_axial_inductors.h"
#include "decoders/qrtx_capacitor_value.h"
#include "decoders/qrtx_chip_resistors.h"
#include "decoders/qrtx_resistor_color_code.h"
#include "decoders/qrtx_resistor_color_code3.h"
#include "decoders/qrtx_resistor_color_code4.h"
#include "decoders/qrtx_resistor_color_code5.h"
#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/storyboard.h"
#include "platform/uikit/text_field.h"
#include "ui/menu_catalog.h"

namespace decoders_test {

// The scene of each decoder screen in the main storyboard (its class name).
template <class Screen>
const char* sceneOf();
template <>
inline const char* sceneOf<QRTXResistorColorCode3>() {
    return "QRTXResistorColorCode3";
}
template <>
inline const char* sceneOf<QRTXResistorColorCode4>() {
    return "QRTXResistorColorCode4";
}
template <>
inline const char* sceneOf<QRTXResistorColorCode5>() {
    return "QRTXResistorColorCode5";
}
template <>
inline const char* sceneOf<QRTXAxialInductors>() {
    return "QRTXAxialInductors";
}
template <>
inline const char* sceneOf<QRTXResistorColorCode>() {
    return "QRTXResistorColorCode";
}
template <>
inline const char* sceneOf<QRTXChipResistors>() {
    return "QRTXChipResistors";
}
template <>
inline const char* sceneOf<QRTXCapacitorValue>() {
    return "QRTXCapacitorValue";
}

// The screen made from its scene, its view loaded (viewDidLoad has run).
template <class Screen>
std::shared_ptr<Screen> makeScreen() {
    auto storyboard = uikit::Storyboard::storyboardWithName(storyboards::kMainStoryboard);
    if (!storyboard) return nullptr;
    auto screen =
        std::dynamic_pointer_cast<Screen>(storyboard->instantiateViewControllerWithIdentifier(sceneOf<Screen>()));
    if (screen) screen->view();
    return screen;
}

// The user turns each column to its row, left to right.
inline void pickRows(uikit::PickerView& picker, const std::vector<int64_t>& rows) {
    for (std::size_t column = 0; column < rows.size(); ++column) {
        picker.userSelectRow(rows[column], static_cast<int64_t>(column));
    }
}

// How a value gets into a field: typed key by key through the field's keyboard (its filter drops
// what the keyboard has no key for), or put there whole, as a paste or code does.
enum class Entry { Typed, Pasted };

inline const char* nameOf(Entry entry) { return entry == Entry::Typed ? "typed" : "pasted"; }

// Enters `text` in place of the field's text and ends the edit, as the user does: the field takes
// the focus, the text goes in, the field lets go of the focus (EditingDidEnd).
inline void enterText(uikit::TextField& field, const std::string& text, Entry entry = Entry::Typed) {
    field.setText("");
    if (entry == Entry::Typed) {
        field.becomeFirstResponder();
        field.typeText(text);
        field.resignFirstResponder();
    } else {
        field.setText(text);
        field.sendActionsForControlEvents(uikit::ControlEvent::EditingDidEnd);
    }
}

// A colour-band case: the picker rows turned to, left to right, and the three labels then shown.
struct BandCase {
    const char* name;
    std::vector<int64_t> rows;
    std::string value;
    std::string nonTypical;
    std::string typical;
};

// Turns the picker to the case's rows and checks the value label and the two verdict labels.
inline void expectBandCase(const BandCase& c, uikit::PickerView& picker, const uikit::Label& value,
                           const uikit::Label& nonTypical, const uikit::Label& typical) {
    pickRows(picker, c.rows);
    EXPECT_EQ(value.text(), c.value);
    EXPECT_EQ(nonTypical.text(), c.nonTypical);
    EXPECT_EQ(typical.text(), c.typical);
}

// The bundle name of the picture an image view shows; empty when it shows none.
inline std::string picture(const uikit::ImageView& view) {
    const auto image = view.image();
    return image ? image->name() : std::string();
}

inline std::vector<std::string> pictures(const std::vector<std::shared_ptr<uikit::ImageView>>& views) {
    std::vector<std::string> names;
    for (const auto& view : views) names.push_back(view ? picture(*view) : "<no outlet>");
    return names;
}

// Switches the device to the pad idiom for one test.
class PadIdiom {
public:
    PadIdiom() : previous_(uikit::Device::current().userInterfaceIdiom()) {
        uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    }
    ~PadIdiom() { uikit::Device::current().setUserInterfaceIdiom(previous_); }
    PadIdiom(const PadIdiom&) = delete;
    PadIdiom& operator=(const PadIdiom&) = delete;

private:
    uikit::UserInterfaceIdiom previous_;
};

// A fixture that makes `screen` from its scene before each test. For a table of cases, `Base` is
// ::testing::TestWithParam<Case>.
template <class Screen, class Base = ::testing::Test>
class ScreenTest : public Base {
protected:
    void SetUp() override {
        screen = makeScreen<Screen>();
        ASSERT_NE(screen, nullptr);
    }
    std::shared_ptr<Screen> screen;
};

// The same with the pad idiom, switched on before the screen is made.
template <class Screen>
class PadScreenTest : public ScreenTest<Screen> {
private:
    PadIdiom pad_;
};

}  // namespace decoders_test
