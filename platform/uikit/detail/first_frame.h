#pragma once

// The key window's first frame. Included only by sources of platform/.

class QWidget;

namespace uikit::detail {

// Watches a top-level widget for its first paint; the frame counts as shown once that paint has
// been flushed, which is on the next pass of the event loop after the paint event.
void watchFirstFrame(QWidget* window);

}  // namespace uikit::detail
