#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/input.h"
#include "engine/motion/tween.h"
#include "engine/ports/clock.h"
#include "engine/scene/frame_hooks.h"
#include "engine/scene/scene.h"

namespace brisolet {
namespace {

DrawList gDrawList;
bool gPaused = false;
bool gQuitting = false;

/// What preparing pages ahead may take of a frame, by the device's clock. A band of a wide page takes some 0.4 ms.
constexpr Ticks kPreparingTime = 3 * kTicksPerMillisecond;
/// And at most this many bands, for a clock that stands still within a frame, as the drive's does.
constexpr int kMostPreparedBands = 8;
/// A frame whose own work took longer than this has nothing to spare, as the one that builds a scene.
constexpr Ticks kBusyFrame = 8 * kTicksPerMillisecond;

Ticks ClockNow() {
    return Port<Clock>::IsProvided() ? Port<Clock>::Get().UtcNow() : 0;
}

/// Pages that a later frame may draw are decoded in what time this one leaves.
void PrepareAhead(Ticks frameStart) {
    if (!Port<Renderer>::IsProvided()) return;
    const Ticks start = ClockNow();
    if (start - frameStart > kBusyFrame) return;
    for (int band = 0; band < kMostPreparedBands && ClockNow() - start < kPreparingTime; ++band) {
        if (!Assets::PrepareNext()) return;
    }
}

void Broadcast(std::string_view name, const Message& message) {
    std::vector<Object*> receivers;
    for (const Object* top : Scene::TopObjects()) {
        top->Visit([&](Object& object) {
            if (object.Handles(name)) receivers.push_back(&object);
        });
    }
    for (Object* receiver : receivers) receiver->SendMessage(name, message);
}

}  // namespace

void Engine::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    // After the frame has begun: a clock that frames move has moved by then.
    const Ticks frameStart = ClockNow();
    Input::BeginFrame();
    FrameHooks::Run(EFrameHook::Input);
    FrameHooks::RunFirstFrames();
    FrameHooks::Run(EFrameHook::Frame);
    Routines::Advance();
    Tween::Advance();
    FrameHooks::Run(EFrameHook::LateFrame);
    FrameHooks::Run(EFrameHook::Layout);
    FrameHooks::FreeDestroyed();
    PrepareAhead(frameStart);
}

DrawList& Engine::BuildDrawList() {
    gDrawList.Build();
    return gDrawList;
}

void Engine::Draw() {
    BuildDrawList().Submit(Port<Renderer>::Get());
}

void Engine::SetPaused(bool paused) {
    if (paused == std::exchange(gPaused, paused)) return;
    if (paused) Input::CancelTouches();
    Broadcast(kPauseMessage, {.Argument = paused});
}

void Engine::Quit() {
    gQuitting = true;
}

bool Engine::IsQuitting() {
    return gQuitting;
}

void Engine::Shutdown() {
    gQuitting = true;
    Broadcast(kQuitMessage, {});
    Scene::ClearAll();
    Routines::Clear();
    Tween::KillAll(false);
    Tween::Advance();
    FrameHooks::FreeDestroyed();
    Assets::ReleaseAll();
}

}  // namespace brisolet
