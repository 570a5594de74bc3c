/*
 * Keeps a fixed set of finger slots in step with the frame's touches. Each update first frees the
 * slots of fingers that are gone, so that a new finger can take one in the same frame.
 */
#include "level/touch_manager.h"

#include <algorithm>

namespace brisolet {

void TouchManager::OnStart() {
    mFingers.resize(MAX_FINGERS);
    mInit = true;
}

void TouchManager::OnUpdate() {
    if (!mInit) OnStart();
    const std::span<const Touch> touches = Input::Touches();
    for (MyFinger& finger : mFingers) {
        if (std::ranges::find(touches, finger.id, &Touch::FingerId) == touches.end()) finger.id = MyFinger::kFree;
    }
    for (const Touch& touch : touches) {
        auto slot = std::ranges::find(mFingers, touch.FingerId, &MyFinger::id);
        // A finger that finds no free slot is ignored until an update in which one is free.
        if (slot == mFingers.end()) slot = std::ranges::find(mFingers, MyFinger::kFree, &MyFinger::id);
        if (slot != mFingers.end()) *slot = {touch.FingerId, touch};
    }
}

}  // namespace brisolet
