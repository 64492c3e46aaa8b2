// Unloading a passive screen lets go of every outlet its scene connected.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/uikit/view_controller.h"
#include "tests/calculators/passive/passive_test_support.h"

namespace {

struct UnloadCase {
    const char* identifier;
    std::size_t outlets;
    friend void PrintTo(const UnloadCase& c, std::ostream* out) { *out << c.identifier; }
};

class PassiveUnload : public ::testing::TestWithParam<UnloadCase> {
protected:
    void TearDown() override { uikit::AlertView::discardAllForTesting(); }
};

TEST_P(PassiveUnload, ClearsEveryOutlet) {
    const UnloadCase& c = GetParam();
    auto screen = passive_test::makeScreen<uikit::ViewController>(c.identifier);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->unconnectedOutlets().empty());
    screen->viewDidUnload();
    EXPECT_EQ(screen->unconnectedOutlets().size(), c.outlets);
}

INSTANTIATE_TEST_SUITE_P(Screens, PassiveUnload,
                         ::testing::Values(UnloadCase{"QRTXADConverter", 9}, UnloadCase{"QRTXBinOctDecHex", 6},
                                           UnloadCase{"QRTXChargingCapacitor", 21},
                                           UnloadCase{"QRTXDecibelConverter", 10}, UnloadCase{"QRTXFreqConverter", 13},
                                           UnloadCase{"QRTXLC", 10}, UnloadCase{"QRTXOhmsLaw", 11},
                                           UnloadCase{"QRTXParallelResistors", 10}, UnloadCase{"QRTXPowerCalc", 11},
                                           UnloadCase{"QRTXReactiveC", 10}, UnloadCase{"QRTXReactiveL", 10},
                                           UnloadCase{"QRTXResistorForLed", 16}, UnloadCase{"QRTXSolenoid", 8},
                                           UnloadCase{"QRTXTest", 3}, UnloadCase{"QRTXVoltageDivider", 23},
                                           UnloadCase{"QRTXVoltageDropDown", 17}),
                         [](const auto& p) { return std::string(p.param.identifier); });

}  // namespace
