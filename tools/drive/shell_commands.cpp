/*
 * Provides the commands that open windows and load scenes, and reports the current scene and the
 * active windows. Samples register themselves in a map by class name; `open` looks one up, brings
 * the game to its scene and lets it open the window. Both commands first run frames until the
 * start-up is over.
 */
#include <nlohmann/json.hpp>

#include "data/network_manager.h"
#include "data/tables.h"
#include "drive/inspect.h"
#include "drive/target.h"
#include "drive/window_sample.h"
#include "shell/loading/loading_helper.h"
#include "shell/loading/loading_wnd.h"
#include "shell/scene_helper.h"

namespace brisolet::drive {
namespace {

constexpr double kLongestLoad = 60;

// A static inside a function is made on first use, so samples in other files can register during
// static initialisation, whatever the order. The keys are views, so the text of a name must
// outlive the map.
std::map<std::string_view, WindowSample>& Samples() {
    static std::map<std::string_view, WindowSample> samples;
    return samples;
}

int CurrentSceneId() {
    return SceneHelper::CurrentScene ? SceneHelper::CurrentScene->ID : 0;
}

void Open(Session& session, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const auto found = Samples().find(name);
    if (found == Samples().end()) throw CommandError("there is no window class " + name);
    const WindowSample& sample = found->second;
    FinishStartUp(session);
    if (sample.Scene != WindowSample::kAnyScene && sample.Scene != CurrentSceneId()) LoadScene(session, sample.Scene);
    sample.Open(session);
    session.RunFrames();
    // Require throws if no window of that name appeared, so a sample that opens nothing makes the
    // command fail.
    RunUntilSettled(session, Target::Named(name).Require());
}

const Command kOpen("open CLASS", Open);
const Command kLoad("load ID", [](Session& session, Arguments& words, Json&) { LoadScene(session, words.Integer()); });
const Command kClasses("classes", [](Session&, Arguments&, Json& answer) {
    for (const auto& [name, sample] : Samples()) answer["classes"].push_back(name);
});

const StateReport kSceneAndWindows([](Json& answer) {
    answer["scene"] = CurrentSceneId();
    answer["windows"] = Json::array();
    for (const auto& window : WindowSlot::OpenWindows()) {
        // An open window whose object is inactive is left out.
        if (window->GetObject().IsActive()) answer["windows"].push_back(window->GetObject().Name());
    }
});

}  // namespace

WindowSample::WindowSample(std::string_view name, int scene, std::function<void(Session&)> open)
    : Scene(scene), Open(std::move(open)) {
    // The map gets a copy, so this comes after both members are set. If a name is registered
    // twice, the first sample stays.
    Samples().emplace(name, *this);
}

const std::map<std::string_view, WindowSample>& WindowSample::All() {
    return Samples();
}

void FinishStartUp(Session& session) {
    const auto isOver = [] { return Network().mFirstInitFinish && !Network().StartUpSequence().IsRunning(); };
    // The limit is game time, 3600 frames at 60 a second. If the start-up is already over, no
    // frame runs.
    if (!session.RunUntil(isOver, kLongestLoad)) throw CommandError("the start-up did not finish");
}

void LoadScene(Session& session, int id) {
    FinishStartUp(session);
    // An unknown id is refused here, before any loading begins.
    if (!LevelSetupManager::Instance().GetItem(id)) throw CommandError(fmt::format("there is no scene {}", id));
    session.RunUntil([] { return !LoadingHelper::IsLoading(); }, kLongestLoad);
    LoadingHelper::LoadScene(id);
    // The scene counts as loaded once the loading window is gone.
    if (!session.RunUntil([] { return !Window<LoadingWnd>::Exist(); }, kLongestLoad)) {
        throw CommandError(fmt::format("scene {} did not finish loading", id));
    }
}

}  // namespace brisolet::drive
