#include "shell/loading/loading_helper.h"

#include "data/network_manager.h"
#include "data/resources/resources_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/packed.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/ports/files.h"
#include "engine/scene/prefab.h"
#include "level/game_level.h"
#include "map/city/city_level.h"
#include "map/upgrade/upgrade_level.h"
#include "map/world/world_level.h"
#include "shell/input_helper.h"
#include "shell/loading/loading_wnd.h"
#include "shell/login/login_level.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

constexpr float kPauseBeforeLoading = 0.2f;

template <class Driver>
Handle<BaseLevel> MakeDriver(std::string_view name) {
    return Object::Create(name).Add<Driver>();
}

/// The boosters chosen for a level last only until a scene of another kind.
template <class Driver>
Handle<BaseLevel> MakeDriverOutsideLevels(std::string_view name) {
    SceneHelper::Clear();
    return MakeDriver<Driver>(name);
}

Handle<BaseLevel> MakeDriverFor(ESceneType type) {
    switch (type) {
        case ESceneType::MAIN:
        case ESceneType::HUODONG_BIGMAP: return MakeDriverOutsideLevels<CityLevel>("CityLevel");
        case ESceneType::LOGIN: return MakeDriverOutsideLevels<LoginLevel>("LoginLevel");
        case ESceneType::INGAME:
        case ESceneType::INGAME_TZ:
        case ESceneType::INGAME_HUODONG: return MakeDriver<GameLevel>("GameLevel");
        case ESceneType::UPGRADE: return MakeDriverOutsideLevels<UpgradeLevel>("UpgradeLevel");
        case ESceneType::WORLD: return MakeDriverOutsideLevels<WorldLevel>("WorldLevel");
        default: return nullptr;
    }
}

void LeaveScene() {
    InputHelper::Clear();
    Window<>::CloseAll();
    Tween::KillAll(false);
    // A window that had stopped game time is gone, and the load waits in game time.
    Time::SetScale(1);
}

Routine FetchBundle(std::string name) {
    auto& network = Network();
    co_await network.StartUpSequence();
    network.CleanNeedDownloadAssetList();
    network.CleanNowAssetBundle();
    network.AddDownloadAsset(name);
    co_await network.StartDownloadAsset(false);
}

/// A window's layout is the tree named after its class.
constexpr std::string_view kWindowLayoutEnding = "Wnd.tree";

std::vector<std::string> SpritesOf(const Prefab& layout) {
    std::vector<std::string> sprites;
    for (const auto& reference : layout.References()) {
        if (reference.Kind == EReference::Sprite) sprites.push_back(reference.Name);
    }
    return sprites;
}

/// The sprites that the windows' layouts name, as far as the layouts have been read.
struct WindowSprites {
    bool IsListed = false;
    std::vector<std::string> Unread;  ///< last first
    std::vector<std::string> Sprites;
    RoutineHandle Reading;
};

WindowSprites& Windows() {
    static WindowSprites windows;
    return windows;
}

/// Waits for a frame in which no scene loads.
Routine IdleFrame() {
    do {
        co_await NextFrame();
    } while (LoadingHelper::IsLoading());
}

/// Queues the pages of the layouts read so far from the next idle frame on, then reads the others one an idle frame,
/// queueing each one's pages as it goes, so that neither the load nor reading the layouts stretches a frame.
Routine QueueWindowPages() {
    auto& windows = Windows();
    co_await IdleFrame();
    Assets::PreparePagesOf(windows.Sprites);
    while (!windows.Unread.empty()) {
        co_await IdleFrame();
        const std::string file = std::move(windows.Unread.back());
        windows.Unread.pop_back();
        const auto layout = Assets::FindPrefab(std::string_view(file).substr(0, file.size() - kTreeEnding.size()));
        if (!layout) continue;
        const auto sprites = SpritesOf(*layout);
        Assets::PreparePagesOf(sprites);
        windows.Sprites.insert(windows.Sprites.end(), sprites.begin(), sprites.end());
    }
}

/// Has the pages that windows draw from decoded in the idle frames that follow a scene's load, so that a window opens
/// within a frame. Each layout is read once, over as many scene changes as that takes.
void PrepareWindowPages() {
    auto& windows = Windows();
    if (!Port<Files>::IsProvided()) return;
    if (!windows.IsListed) {
        windows.IsListed = true;
        for (std::string& file : Port<Files>::Get().List(Port<Files>::Get().PathOf(EFolder::Resources))) {
            if (file.ends_with(kWindowLayoutEnding)) windows.Unread.push_back(std::move(file));
        }
        std::ranges::reverse(windows.Unread);
    }
    windows.Reading.Stop();
    windows.Reading = Routines::Start(Owner::Program(), QueueWindowPages());
}

}  // namespace

void LoadingHelper::LoadScene(int id) {
    const LevelSetup* row = LevelSetupManager::Instance().GetItem(id);
    if (!row) return Log::Error("LoadingHelper: LevelSetup找不到表格数据 SceneAttrib[{0}]", id);
    if (IsLoading()) return Log::Warning("LoadingHelper: refused to load {} while another scene is loading", id);
    mLoading = MainScript::Instance->StartRoutine(Load(row));
}

Routine LoadingHelper::Load(const LevelSetup* row) {
    SceneHelper::CurrentScene = row;
    ResourcesManager::Instance().Clear();
    LeaveScene();
    Window<LoadingWnd>::Open();
    co_await GameSeconds(kPauseBeforeLoading);

    const bool isBundled = !row->AssetBundle.empty();
    if (isBundled) co_await FetchBundle(row->AssetBundle);
    const auto bundle = isBundled ? Network().GetNowAssetBundle() : nullptr;

    const Ticks requested = Now();
    const SceneLoad load = mAsync.emplace(Scene::Load(row->Scene, bundle));
    co_await load;
    if (bundle) bundle->Unload();
    if (load.HasFailed()) co_return ReturnToLogin();

    const Handle<BaseLevel> driver = MakeDriverFor(row->Type);
    // The record has always carried only the milliseconds within the second, and its readers expect that.
    const Ticks loadingMilliseconds = (Now() - requested) / kTicksPerMillisecond % 1000;
    MainScript::SendPlixaState("login", "load_level", {{"level_name", row->ID}, {"loading_time", loadingMilliseconds}});
    if (driver) RunGuarded([&] { driver->OnLoadingFinished(); });
    co_await NextFrame();

    Window<LoadingWnd>::Close();
    mAsync.reset();
    mLoading = {};
    PrepareWindowPages();
    if (driver) driver->OnLoadingDelayFinished();
}

void LoadingHelper::LoadChapterMap(int chapterId) {
    if (const ChapterBase* chapter = ChapterBaseManager::Instance().GetItem(chapterId)) LoadScene(chapter->LevelId);
}

void LoadingHelper::ReturnToLogin() {
    mLoading.Stop();
    mAsync.reset();
    LeaveScene();
    mLoading = MainScript::Instance->StartRoutine(LoadLogin());
}

Routine LoadingHelper::LoadLogin() {
    co_await Scene::Load("Login");
    Window<>::CloseAll();  // what the old scene opened in its last frames
    Window<LoginWnd>::Open();
    PrepareWindowPages();
}

}  // namespace brisolet
