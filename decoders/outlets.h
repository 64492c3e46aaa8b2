#pragma once

namespace decoders {

// Lets go of a screen's outlets, as its viewDidUnload does: clearOutlets(labelValue, picker, …).
template <class... Outlets>
void clearOutlets(Outlets&... outlets) {
    (outlets.reset(), ...);
}

}  // namespace decoders
