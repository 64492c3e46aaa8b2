#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/context.h"

namespace graphics {

// A drawing kept as the calls that made it, to be shown again without drawing afresh, as the
// platform's layer keeps a view's last drawing until the view asks for a redraw.
class RecordedDrawing : public Context {
public:
    GRAPHICS_CONTEXT_OVERRIDES

    // Makes the same calls, in the same order, on another context.
    void replay(Context& context) const;
    bool empty() const { return calls_.empty(); }

private:
    std::vector<std::function<void(Context&)>> calls_;
};

}  // namespace graphics
