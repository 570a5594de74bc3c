/*
 * Creates and removes effect objects, preferring the scene's object pool. Without a pool, effects
 * are instantiated from the assets and destroyed after use. Both directions look the pool up by
 * name on each call, so no pool pointer is kept here between scenes.
 */
#include "data/resources/pool_prefab_helper.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

constexpr std::string_view kPoolName = "PoolEffect";

Object* SpawnUnpooled(std::string_view name, Vec3 pos, Quat rot, Object* parent) {
    Log::Warning("找不到资源池[PoolEffect] 尝试动态加载资源!");
    const auto prefab = Assets::FindPrefab(name);
    if (!prefab) {
        Log::Error("找不到预设体[{0}]", name);
        return nullptr;
    }
    // The parent is set first and the world position and rotation after it, so the parent's own
    // placement doesn't shift the effect.
    Object& effect = prefab->Instantiate(parent);
    effect.SetPosition(pos);
    effect.SetRotation(rot);
    return &effect;
}

}  // namespace

Object* PoolPrefabHelper::SpawnPrefab(std::string_view name, Vec3 pos, Quat rot, Object* parent) {
    ObjectPool* pool = ObjectPool::Named(kPoolName);
    if (!pool) return SpawnUnpooled(name, pos, rot, parent);
    if (pool->Holds(name)) return pool->Spawn(name, pos, rot, parent);
    // A pool that lacks the name ends the search; the assets are tried only when there is no pool.
    Log::Error("[PoolEffect]找不到预设体[{0}]", name);
    return nullptr;
}

void PoolPrefabHelper::DespawnPrefab(Object* instance, float delay) {
    if (!instance) return;
    if (ObjectPool* pool = ObjectPool::Named(kPoolName)) {
        pool->Despawn(*instance, delay);
    } else if (delay > 0) {
        instance->DestroyAfter(delay);
    } else {
        instance->Destroy();
    }
}

}  // namespace brisolet
