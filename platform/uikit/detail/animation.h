#pragma once

// Animation blocks of View::animate. Included only by sources of platform/.

#include <functional>
#include <memory>

#include "platform/uikit/view.h"

namespace uikit::detail {

// One View::animate call: the property animations it started and its completion, which runs
// once, on the event loop, when the last of them ends.
struct AnimationBlock : std::enable_shared_from_this<AnimationBlock> {
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    std::function<void(bool)> completion;
    int pending = 0;
    bool allFinished = true;
    bool sealed = false;  // the changes have been made; no more animations join

    void finishOne(bool finished);
    void seal();

private:
    void complete();
};

// The innermost View::animate block whose changes are being made, or null (no animation).
std::shared_ptr<AnimationBlock> currentAnimationBlock();

}  // namespace uikit::detail
