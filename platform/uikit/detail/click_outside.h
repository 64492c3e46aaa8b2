#pragma once

namespace uikit::detail {

// From the first call on, a press of the mouse anywhere outside the field being edited ends
// its editing before the press is handled, as a tap beside the keyboard did on the phone: the
// screen then computes from what was typed before the control pressed acts.
void endEditingOnClicksOutside();

}  // namespace uikit::detail
