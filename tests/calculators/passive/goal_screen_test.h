#pragma once

// The table-driven case of the goal calculator screens (a "Calculate" selector and three value
// rows, one computed from the others): pick the goal, type into the rows, end the edit as a
// person does, and compare what every row, the result line and the alerts show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/uikit/alert_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/outlet.h"
#include "platform/uikit/segmented_control.h"
#include "platform/uikit/text_field.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace goal_test {

// Where a screen keeps one value row.
template <class Screen>
struct RowOutlets {
    uikit::Outlet<uikit::TextField> Screen::*field;
    uikit::Outlet<uikit::SegmentedControl> Screen::*multiplier;
    uikit::Outlet<uikit::Label> Screen::*unit;
};

// A goal screen as its cases reach it.
template <class Screen>
struct Layout {
    uikit::Outlet<uikit::SegmentedControl> Screen::*goal;
    RowOutlets<Screen> rows[3];  // in the screen's order, as a case lists them
    // The rows in the order a person goes over them to end the editing: the first that takes
    // typing is typed again.
    std::size_t retypeOrder[3];
    uikit::Outlet<uikit::Label> Screen::*result = nullptr;  // a line the computation writes too
    // A silent screen shows no alert at all, so none is discarded after the goal is picked.
    bool silent = false;
};

struct Case {
    const char* name;
    int64_t goal;
    passive_test::Typed typed[3];  // by row, in the screen's order
    passive_test::Shown shown[3];
    std::string result = {};               // the result line's text, on screens that have one
    std::vector<std::string> alerts = {};  // the parameter-error messages, oldest first
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// A scene's identifier as a template argument, so that a screen's fixtures are named in one line.
template <std::size_t N>
struct SceneName {
    constexpr SceneName(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};

// The fixture of a goal screen's tests: a fresh screen of the scene for each test.
template <class Screen, SceneName scene>
class SceneTest : public passive_test::ScreenTest<Screen> {
protected:
    SceneTest() : passive_test::ScreenTest<Screen>(scene.name) {}
};

// The same for each case of the screen's table.
template <class Screen, SceneName scene>
class CaseTest : public passive_test::ScreenTest<Screen, ::testing::TestWithParam<Case>> {
protected:
    CaseTest() : passive_test::ScreenTest<Screen, ::testing::TestWithParam<Case>>(scene.name) {}
};

// Plays the case on the screen and checks every row, the result line and the alerts.
template <class Screen>
void check(Screen& screen, const Layout<Screen>& layout, const Case& c) {
    (screen.*layout.goal)->tapSegment(static_cast<std::size_t>(c.goal));
    if (!layout.silent) uikit::AlertView::discardAllForTesting();
    for (std::size_t i = 0; i < std::size(layout.rows); ++i) {
        const RowOutlets<Screen>& row = layout.rows[i];
        passive_test::type(*(screen.*row.field), *(screen.*row.multiplier), c.typed[i]);
    }
    const auto field = [&](std::size_t i) { return (screen.*layout.rows[layout.retypeOrder[i]].field).get(); };
    passive_test::retypeFirstInput({field(0), field(1), field(2)});

    for (std::size_t i = 0; i < std::size(layout.rows); ++i) {
        const RowOutlets<Screen>& row = layout.rows[i];
        EXPECT_EQ(passive_test::shown(*(screen.*row.field), *(screen.*row.multiplier), *(screen.*row.unit)), c.shown[i])
            << "row " << i;
    }
    if (layout.result) {
        EXPECT_EQ((screen.*layout.result)->text(), c.result);
    }
    EXPECT_EQ(passive_test::parameterAlerts(), c.alerts);
}

}  // namespace goal_test
