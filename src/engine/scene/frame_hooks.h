#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brisolet {

/// Which components the frame calls, and what it frees at its end.
class FrameHooks {
public:
    static void Enlist(Component& component);
    static void RunFirstFrames();
    static void Run(EFrameHook hook);

    static void FreeLater(std::unique_ptr<Tracked> destroyed);
    static void FreeDestroyed();

private:
    static void Call(Component& component, EFrameHook hook);
};

}  // namespace brisolet
