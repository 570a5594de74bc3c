#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/frame_hooks.h"
#include "engine/scene/scene.h"

namespace brisolet {
namespace {

DrawList gDrawList;
bool gPaused = false;
bool gQuitting = false;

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
    Input::BeginFrame();
    FrameHooks::Run(EFrameHook::Input);
    FrameHooks::RunFirstFrames();
    FrameHooks::Run(EFrameHook::Frame);
    Routines::Advance();
    Tween::Advance();
    FrameHooks::Run(EFrameHook::LateFrame);
    FrameHooks::Run(EFrameHook::Layout);
    FrameHooks::FreeDestroyed();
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
