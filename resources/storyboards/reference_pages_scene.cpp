// Scenes of the reference page screens: a web view over the whole content area, one scene per
// page screen, each with its entry in the library's menu.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/bundle.h"
#include "platform/uikit/storyboard.h"
#include "reference/qrtx_pages.h"
#include "resources/storyboards/reference_layout.h"
#include "resources/storyboards/scene_kit.h"
#include "ui/menu_catalog.h"

namespace {

namespace kit = storyboards::kit;

struct PageScene {
    const char* screen;
    const char* title;  // English key of the string table
    int order;
    std::function<std::shared_ptr<reference::PageScreen>()> make;
};

#define PAGE(Class, title, order)                                      \
    {                                                                  \
#Class, title, order, [] { return std::make_shared<Class>(); } \
    }

const std::vector<PageScene>& pageScenes() {
    static const std::vector<PageScene> scenes{
        PAGE(QRTXRaspbPI, "Raspberry Pi", 10),
        PAGE(QRTXUSBSpecifications, "USB specifications", 20),
        PAGE(QRTXUSB2Pinouts, "USB 2.0 pinouts", 30),
        PAGE(QRTXUSB3Pinouts, "USB 3.0 pinouts", 40),
        PAGE(QRTXRS232, "RS-232", 50),
        PAGE(QRTXParallel, "Parallel port", 60),
        PAGE(QRTXEthernet, "Ethernet", 70),
        PAGE(QRTXFireWire, "FireWire", 80),
        PAGE(QRTXPata, "PATA (IDE)", 90),
        PAGE(QRTXSata, "SATA", 100),
        PAGE(QRTXATkeyboard, "AT keyboard", 110),
        PAGE(QRTXPS2keyboards, "PS/2 keyboard and mouse", 120),
        PAGE(QRTXATPower, "AT power", 130),
        PAGE(QRTXATXPower, "ATX power", 140),
        PAGE(QRTXPeripheralPower, "Peripheral power", 150),
        PAGE(QRTXScart, "SCART", 160),
        PAGE(QRTXDVI, "DVI", 170),
        PAGE(QRTXHDMI, "HDMI", 180),
        PAGE(QRTXCubieboard, "Cubieboard", 190),
        PAGE(QRTXVGA, "VGA", 210),
        PAGE(QRTXSVideo, "S-Video", 220),
        PAGE(QRTXRCA, "RCA", 230),
        PAGE(QRTXJack, "Audio jacks", 240),
        PAGE(QRTXXLR, "XLR", 250),
        PAGE(QRTXSpeakon, "Speakon", 260),
        PAGE(QRTXSISystem, "SI units", 270),
        PAGE(QRTXElectricalResistivity, "Electrical resistivity", 280),
        PAGE(QRTXMidiPinout, "MIDI", 290),
        PAGE(QRTXWireSize, "Wire gauges", 300),
        PAGE(QRTXLogicGates, "Logic gates", 310),
        PAGE(QRTX7400, "7400 series", 320),
        PAGE(QRTXCubietruck, "Cubietruck", 330),
        PAGE(QRTX7879, "78xx regulators", 340),
        PAGE(QRTXiPodPinout, "iPod dock connector", 350),
        PAGE(QRTXWireCurrent, "Wire current ratings", 360),
        PAGE(QRTXSataPower, "SATA power", 370),
        PAGE(QRTXPSxAVmultiout, "PlayStation AV multi out", 380),
        PAGE(QRTXxBoxAV, "Xbox 360 AV", 390),
        PAGE(QRTXEMU, "CGS electromagnetic units", 400),
        PAGE(QRTXOBDII, "OBD-II", 410),
    };
    return scenes;
}

#undef PAGE

std::shared_ptr<uikit::ViewController> build(const PageScene& scene) {
    auto screen = scene.make();
    auto view = kit::makeScreenView();
    auto web = storyboards::reference_layout::addPageWebView(*view, 0);
    screen->setOutlet(screen->row().outlet, web);
    screen->setTitle(foundation::localizedString(scene.title));
    screen->setView(view);
    return screen;
}

// Registers every page scene and its menu entry before the storyboards are first used.
const bool registered = [] {
    for (const PageScene& scene : pageScenes()) {
        uikit::Storyboard::registerScene(storyboards::kMainStoryboard, scene.screen,
                                         [&scene](uikit::Storyboard&) { return build(scene); });
        storyboards::registerMenuEntry({storyboards::MenuSection::Reference, scene.title, storyboards::kMainStoryboard,
                                        scene.screen, scene.order});
    }
    return true;
}();

}  // namespace
