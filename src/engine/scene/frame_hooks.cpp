/*
 * Calls the per-frame hooks of components and holds destroyed things until they can be freed. A
 * component is enlisted once, in the first-frame list and in the list of each hook, and `Sweep`
 * drops it from a list when it is gone or done there. The lists hold handles, so destroying a
 * component needs no search through them.
 */
#include "engine/scene/frame_hooks.h"

#include <array>

namespace brisolet {
namespace {

using Components = std::vector<Handle<Component>>;

Components gUnstarted;
std::array<Components, static_cast<size_t>(EFrameHook::Count)> gListed;
auto& gDestroyed = *new std::vector<std::unique_ptr<Tracked>>;

/// Visits the living components, also those listed meanwhile, and drops those that `visit` is done with.
template <class Visitor>
void Sweep(Components& list, Visitor visit) {
    size_t kept = 0;
    // Indexes and a fresh `size()` are needed because a hook may enlist components and reallocate
    // the list. `kept` never passes `i`, so compacting overwrites only entries already visited.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && visit(*component)) list[kept++] = list[i];
    }
    list.resize(kept);
}

}  // namespace

void FrameHooks::Enlist(Component& component) {
    gUnstarted.emplace_back(component);
    for (auto& list : gListed) list.emplace_back(component);
}

void FrameHooks::RunFirstFrames() {
    Sweep(gUnstarted, [](Component& component) {
        // A component that isn't live yet stays listed and gets its first frame once it is shown.
        if (!component.mLive) return true;
        component.mStarted = true;
        RunGuarded([&] { component.OnFirstFrame(); });
        return false;
    });
}

void FrameHooks::Run(EFrameHook hook) {
    // Input and layout hooks may run before `OnFirstFrame`; the other two wait for it.
    const bool needsFirstFrame = hook == EFrameHook::Frame || hook == EFrameHook::LateFrame;
    Sweep(gListed[static_cast<size_t>(hook)], [=](Component& component) {
        if (component.mLive && (component.mStarted || !needsFirstFrame)) RunGuarded([&] { Call(component, hook); });
        // `LateFrame` is 2, so declining it sets bit 2 (value 4) and 4 >> 2 & 1 gives 1: dropped.
        // A hidden component hasn't declined and stays.
        return (component.mDeclined >> static_cast<int>(hook) & 1) == 0;
    });
}

void FrameHooks::Call(Component& component, EFrameHook hook) {
    switch (hook) {
        case EFrameHook::Input: return component.OnInput();
        case EFrameHook::Frame: return component.OnFrame();
        case EFrameHook::LateFrame: return component.OnLateFrame();
        case EFrameHook::Layout: return component.OnLayout();
        case EFrameHook::Count: return;
    }
}

void FrameHooks::FreeLater(std::unique_ptr<Tracked> destroyed) {
    gDestroyed.push_back(std::move(destroyed));
}

void FrameHooks::FreeDestroyed() {
    // A destructor may destroy something else.
    while (!gDestroyed.empty()) std::exchange(gDestroyed, {});
}

}  // namespace brisolet
