// Time, the application's life, and looking at the game.

#include <nlohmann/json.hpp>

#include "desktop/stand_ins/game_sdk_stand_in.h"
#include "drive/script.h"
#include "drive/session.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace brisolet::drive {
namespace {

constexpr int kSdkFrames = 3;
// In seconds. A load that is still going on after this counts as one that failed.
constexpr double kLongestSceneLoad = 30;

void Run(Session& session, Arguments& arguments, Json&) {
    session.RunSeconds(arguments.Number());
}

void MoveClock(Session& session, Arguments& arguments, Json&) {
    session.MoveClock(arguments.Number());
}

// The flag is a template argument because an Action has no parameter for it; each value gives a
// function with the signature that Command takes.
template <bool paused>
void SetPaused(Session& session, Arguments&, Json&) {
    Engine::SetPaused(paused);
    session.RunFrames();
}

void Sdk(Session& session, Arguments& arguments, Json&) {
    // Rest hands the JSON over as it stands, whereas Word would strip its quotes and split it at
    // spaces.
    if (!DeliverSdkCallback(arguments.Rest())) throw CommandError("nothing in the scene takes the SDK's callbacks");
    session.RunFrames(kSdkFrames);
}

void LoadScene(Session& session, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const SceneLoad load = Scene::Load(name);
    // Failure ends the wait too, so a scene that can't load is reported at once and not after 30
    // s. The result is false only when the time runs out, hence the separate look at HasFailed
    // below.
    const bool ended = session.RunUntil([&] { return load.IsDone() || load.HasFailed(); }, kLongestSceneLoad);
    if (!ended || load.HasFailed()) throw CommandError("the scene " + name + " didn't load");
    session.RunFrames();
}

/// The window takes another size, as when the player drags its edge, and one frame runs.
void Resize(Session& session, Arguments& arguments, Json&) {
    const std::string text = arguments.Word();
    const auto size = ParseSize(text);
    if (!size) throw CommandError(text + " is not a size like 1334x750");
    Screen::Resize(*size);
    session.RunFrames();
}

void Shot(Session& session, Arguments& arguments, Json&) {
    session.WriteShot(arguments.Word());
}

void State(Session& session, Arguments&, Json& answer) {
    // The reports go first, so the two fields set below replace a report's field of the same name.
    StateReport::AddAllTo(answer);
    answer["errors"] = session.TakeNewErrors();
    answer["quit"] = Engine::IsQuitting();
}

const Command kRun("run SECONDS", Run);
const Command kClock("clock SECONDS", MoveClock);
const Command kPause("pause", SetPaused<true>);
const Command kResume("resume", SetPaused<false>);
const Command kSdk("sdk JSON", Sdk);
// SCENE names are read with Word, so one that contains spaces needs double quotes.
const Command kScene("scene NAME", LoadScene);
const Command kSize("size WxH", Resize);
const Command kShot("shot FILE", Shot);
const Command kState("state", State);

}  // namespace
}  // namespace brisolet::drive
