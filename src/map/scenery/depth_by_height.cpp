/*
 * Turns each direct child's local height into a draw depth, once, when the object is created.
 */
#include "map/scenery/depth_by_height.h"

#include "engine/draw/sprite_renderer.h"

namespace brisolet {

REGISTER_COMPONENT(DepthByHeight);

void DepthByHeight::OnCreate() {
    for (Object* child : GetObject().Children()) {
        child->SetDepth(static_cast<int>(-child->LocalPosition().y * kPixelsPerSceneUnit));
    }
}

}  // namespace brisolet
