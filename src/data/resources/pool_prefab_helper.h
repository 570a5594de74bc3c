#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace brisolet {

class Object;

/// Short-lived effects, from the scene's pool "PoolEffect" or, in a scene without it, from the resources.
class PoolPrefabHelper {
public:
    /// `pos` and `rot` are in the world. Null, and logged, when there is no such effect.
    static Object* SpawnPrefab(std::string_view name, Vec3 pos, Quat rot = kNoRotation, Object* parent = nullptr);
    /// After `delay` seconds of game time. Null is ignored.
    static void DespawnPrefab(Object* instance, float delay = 0);
};

}  // namespace brisolet
