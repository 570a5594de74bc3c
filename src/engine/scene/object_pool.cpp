/*
 * Hands out copies of template objects and takes them back for reuse, cloning only when no idle
 * copy is left. OnCreate makes one stock for each child, and Spawn and TakeBack then work on the
 * handles in those stocks. A copy is idle when its own active flag is off; that flag is all that
 * Spawn and TakeBack use to tell free copies from busy ones.
 */
#include "engine/scene/object_pool.h"

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace brisolet {

REGISTER_COMPONENT(ObjectPool);

ObjectPool* ObjectPool::Named(std::string_view name) {
    const Object* object = Scene::Find(name);
    return object ? object->Get<ObjectPool>() : nullptr;
}

void ObjectPool::OnCreate() {
    for (Object* child : GetObject().Children()) {
        child->SetActive(false);
        mStocks.push_back({child, {}});
    }
}

bool ObjectPool::Holds(std::string_view templateName) const {
    return std::ranges::any_of(mStocks, [&](const Stock& stock) { return stock.Template->Name() == templateName; });
}

Object* ObjectPool::Spawn(std::string_view templateName, Vec3 position, Quat rotation, Object* parent) {
    const auto stock =
        std::ranges::find_if(mStocks, [&](const Stock& s) { return s.Template->Name() == templateName; });
    if (stock == mStocks.end()) return nullptr;

    // Copies destroyed elsewhere leave empty handles, which must go before the search below
    // dereferences each one.
    std::erase_if(stock->Copies, [](const auto& copy) { return !copy; });
    const auto idle = std::ranges::find_if(stock->Copies, [](const auto& copy) { return !copy->IsActiveSelf(); });
    Object& instance =
        idle != stock->Copies.end() ? **idle : *stock->Copies.emplace_back(stock->Template->Clone(&GetObject()));
    instance.SetParent(parent ? parent : &GetObject());
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    // Last, so that whatever runs on enabling finds the parent, position and rotation already set.
    instance.SetActive(true);
    return &instance;
}

void ObjectPool::Despawn(Object& instance, float delay) {
    if (delay <= 0) return TakeBack(instance);
    // The handle is empty if the object was destroyed during the delay, and then there is nothing
    // to take back.
    Tween::AfterGameTime(this, delay, [this, waiting = Handle<Object>(instance)] {
        if (waiting) TakeBack(*waiting);
    });
}

void ObjectPool::TakeBack(Object& instance) {
    const bool isOurs = std::ranges::any_of(mStocks, [&](const Stock& stock) {
        return std::ranges::find(stock.Copies, Handle<Object>(instance)) != stock.Copies.end();
    });
    if (!isOurs) return instance.Destroy();
    instance.SetActive(false);
    // Back under the pool, so that an idle copy doesn't go down with the parent that was given to
    // Spawn.
    instance.SetParent(&GetObject());
}

}  // namespace brisolet
