#include "reference/page_table.h"

#include <algorithm>

#include "platform/foundation/bundle.h"

namespace reference {

namespace {

constexpr KeyUse kTable = KeyUse::Table;
constexpr KeyUse kDirect = KeyUse::Direct;

}  // namespace

const std::vector<PageRow>& pageTable() {
    static const std::vector<PageRow> rows{
        {"QRTXRaspbPI", "raspbpi", kDirect, "webView", true, false, nullptr},
        {"QRTXUSBSpecifications", "1", kTable, "webViewMainOut", true, true, nullptr},
        {"QRTXUSB2Pinouts", "usb2pins", kTable, "webViewUSB2Pins", false, true, nullptr},
        {"QRTXUSB3Pinouts", "usb3pins", kTable, "webView3", true, true, nullptr},
        {"QRTXRS232", "rs232", kTable, "webView", true, true, nullptr},
        {"QRTXParallel", "parallel", kTable, "webView", true, true, nullptr},
        {"QRTXEthernet", "ethernet", kTable, "webView", true, true, nullptr},
        {"QRTXFireWire", "firewire", kTable, "webView", true, true, nullptr},
        {"QRTXPata", "pata", kTable, "webView", true, true, nullptr},
        {"QRTXSata", "sata", kTable, "webView", false, true, nullptr},
        {"QRTXATkeyboard", "at_keyboard", kTable, "webView", true, true, nullptr},
        {"QRTXPS2keyboards", "ps2_keyboard", kTable, "webView", true, true, nullptr},
        {"QRTXATPower", "at_power", kTable, "webView", true, true, nullptr},
        {"QRTXATXPower", "atx_power", kTable, "webView", true, true, nullptr},
        {"QRTXPeripheralPower", "peripheral_power", kTable, "webView", true, true, nullptr},
        {"QRTXScart", "scart", kTable, "webView", true, true, nullptr},
        {"QRTXDVI", "dvi", kTable, "webView", true, true, nullptr},
        {"QRTXHDMI", "hdmi", kTable, "webView", true, true, nullptr},
        {"QRTXCubieboard", "cubieboard", kDirect, "webView", true, false, nullptr},
        {"QRTXDisplayPort", "displayport", kTable, "webView", true, true, nullptr},
        {"QRTXVGA", "vga", kTable, "webView", true, true, nullptr},
        {"QRTXSVideo", "s-video", kTable, "webView", true, true, nullptr},
        {"QRTXRCA", "rca", kTable, "webView", true, true, nullptr},
        {"QRTXJack", "jack", kTable, "webView", true, true, nullptr},
        {"QRTXXLR", "xlr", kTable, "webView", true, true, nullptr},
        {"QRTXSpeakon", "speakon", kTable, "webView", true, true, nullptr},
        {"QRTXSISystem", "si-system", kTable, "webView", true, true, nullptr},
        {"QRTXElectricalResistivity", "volume_resist", kTable, "webView", true, true, nullptr},
        {"QRTXMidiPinout", "midi", kDirect, "webView", true, false, nullptr},
        {"QRTXWireSize", "awg_swg", kTable, "webView", true, true, nullptr},
        {"QRTXLogicGates", "logic_gates", kTable, "webView", true, true, nullptr},
        {"QRTX7400", "7400", kTable, "webView", true, true, nullptr},
        {"QRTXCubietruck", "cubietruck", kDirect, "webView", true, false, nullptr},
        {"QRTX7879", "78xx", kTable, "webView", true, true, "iPad_78xx"},
        {"QRTXiPodPinout", "iPod", kTable, "webView", true, true, nullptr},
        {"QRTXWireCurrent", "wire_current", kTable, "webView", true, true, nullptr},
        {"QRTXSataPower", "sata_power", kTable, "webView", true, true, nullptr},
        {"QRTXPSxAVmultiout", "ps-x_av", kTable, "webView", true, true, nullptr},
        {"QRTXxBoxAV", "xBox360AV", kTable, "webView", true, true, nullptr},
        {"QRTXEMU", "emu", kDirect, "webView", true, true, nullptr},
        {"QRTXOBDII", "obdii", kDirect, "webView", true, true, nullptr},
    };
    return rows;
}

const PageRow* pageRow(std::string_view screen) {
    const auto& rows = pageTable();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const PageRow& r) { return r.screen == screen; });
    return it == rows.end() ? nullptr : &*it;
}

std::string pageName(const PageRow& row, bool pad) {
    if (pad && row.padPage) {
        return row.padPage;
    }
    return row.keyUse == KeyUse::Table ? foundation::localizedString(row.key) : std::string(row.key);
}

}  // namespace reference
