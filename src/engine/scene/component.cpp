/*
 * Switches components on and off and takes them down. `RefreshLive` derives the live state from
 * several flags and runs a hook only when it changes; `Finish` uses that to run the last hooks
 * once.
 */
#include "engine/scene/frame_hooks.h"
#include "engine/scene/object.h"

namespace brisolet {

void Component::Describe(Schema& schema) {
    schema.Field("enabled", &Component::mEnabled);
}

Object* Component::Find(std::string_view path) const {
    return mObject->Find(path);
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    RefreshLive();
}

void Component::Remove() {
    if (mFinishing || mObject->mDying) return;
    Finish();
    OnDetach();
    MarkDestroyed();
    auto& siblings = mObject->mComponents;
    // Looked up only after the hooks, which may add components and so move the vector's storage.
    // Freeing waits because the component may be removing itself.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    FrameHooks::FreeLater(std::move(*self));
    siblings.erase(self);
}

void Component::On(std::string_view name, std::function<void(const Message&)> handler) {
    mHandlers.push_back({std::string(name), std::move(handler)});
}

void Component::RefreshLive() {
    const bool live = mEnabled && mCreated && !mFinishing && mObject->IsActive();
    // Stored before the hook runs, so an `OnEnable` that calls `SetEnabled(false)` gets its
    // `OnDisable` nested inside it.
    if (live == std::exchange(mLive, live)) return;
    RunGuarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(mFinishing, true)) return;
    RefreshLive();
    if (mCreated) RunGuarded([this] { OnDestroy(); });
}

}  // namespace brisolet
