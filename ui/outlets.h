#pragma once

namespace ui {

// Lets go of a screen's outlets, as its viewDidUnload does: clearOutlets(textEditR1, segmentR1, …).
template <class... Outlets>
void clearOutlets(Outlets&... outlets) {
    (outlets.reset(), ...);
}

}  // namespace ui
