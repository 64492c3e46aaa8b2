#pragma once

// The density of the screen the window opens on. Included only by sources of platform/.

class QScreen;

namespace uikit::detail {

// The screen's physical density in dots per inch: the larger of what Qt reads for it (the
// monitor's own size, through RandR on X11) and what the X server says of its whole screen (set
// by `Xvfb -dpi` or Xorg's DisplaySize, which Qt does not read).
double physicalDotsPerInch(const QScreen& screen);

}  // namespace uikit::detail
