#include "platform/uikit/detail/screen_density.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace uikit::detail {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The X server's own density of the display's screen, 0 when not on X11 or not told. The server's
// set-up is read once by Qt when it connects, so this asks the server nothing.
double x11ScreenDpi() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return 0;
    int number = 0;
    char* host = nullptr;
    int display = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &number)) number = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem <= 0 || !screens.data) return 0;
    const xcb_screen_t& screen = *screens.data;
    if (screen.width_in_millimeters == 0 || screen.height_in_millimeters == 0) return 0;
    // The lower of the two, so that odd pixels never make a screen count as denser than it is.
    return std::min(screen.width_in_pixels * kMillimetresPerInch / screen.width_in_millimeters,
                    screen.height_in_pixels * kMillimetresPerInch / screen.height_in_millimeters);
}

}  // namespace

double physicalDotsPerInch(const QScreen& screen) {
    const double reported = screen.physicalDotsPerInch();
    return std::max(std::isfinite(reported) ? reported : 0.0, x11ScreenDpi());
}

}  // namespace uikit::detail
