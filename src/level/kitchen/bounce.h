#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace brisolet {

/// Swells a machine or a food by `swell` while it is pressed, and lets it spring back to its `rest` scale.
inline Tween PressBounce(Object& object, bool press, float rest, float swell) {
    const auto show = [&object](float scale) { object.SetLocalScale(scale); };
    return press ? Tween::Value(object, rest, rest + swell, 0.1f, show).SetEase(EEase::OutCubic)
                 : Tween::Value(object, rest + swell, rest, 0.3f, show).SetEase(EEase::OutBounce);
}

}  // namespace brisolet
