#pragma once

#include <cstdint>

#include "platform/uikit/responder.h"
#include "platform/uikit/view.h"

namespace passive {

// The tag of the control that sent an action; a sender that is no view counts as tag 0, as a
// message to nothing answers 0.
inline int64_t senderTag(uikit::Responder* sender) {
    const auto* view = dynamic_cast<const uikit::View*>(sender);
    return view ? view->tag() : 0;
}

}  // namespace passive
