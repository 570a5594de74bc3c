#include "drive/window_sample.h"
#include "map/hud/in_game_main_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "support/frames.h"
#include "support/temporary_folder.h"
#include "support/whole_town.h"
#include "ui/layout/scroll_view.h"

namespace brisolet {
namespace {

/// The town with all its points and chests in use, and no window over it.
void LoadFinishedTown() {
    static TemporaryFolder home;
    auto& session = *new drive::Session({.Launch = {.Home = home.Path(), .Overrides = {"log.level=error"}}});
    UsePlainLevelsInTown();
    UseQuietTasks();
    session.Start();
    drive::FinishStartUp(session);
    MainScript::Guide = false;
    for (const auto& step : LevelGuideBaseManager::Instance().GetAllItem()) Player().RequestLevelGuideFinish(step.ID);
    CompleteTownPoints(110);
    for (const auto& chest : ChapterChestBaseManager::Instance().GetAllItem()) Player().SetChapterChestLv(chest.ID, 1);
    Player().UserAttrib().CakeTime = Player().UserAttrib().TiaoZhanTime = Now();
    drive::LoadScene(session, EFixedSceneID::MAIN);
    session.RunSeconds(5);
    for (const auto& window : WindowSlot::OpenWindows()) {
        const auto& name = window->GetObject().Name();
        if (name != "InGameMainWnd" && name != "ResourcesWnd") window->GetObject().Destroy();
    }
}

/// From one end to the other and back, at the speed of a brisk drag.
void ScrollingMap(benchmark::State& state) {
    constexpr float kStep = 20;
    // A process has one game, and the benchmark is run more than once.
    if (!CityLevel::Instance) LoadFinishedTown();
    auto& view = *Window<InGameMainWnd>::Instance()->Find<ui::ScrollView>("HScrollView");
    const float range = view.Find<ui::Widget>("CenterPos")->Width() - Screen::kDesignSize.x;
    float travelled = 0;
    MeasureFrames(state, [&] {
        travelled = std::fmod(travelled + kStep, 2 * range);
        view.SpringTo({-std::abs(range - travelled) - Screen::kDesignSize.x / 2, 0});
    });
}
BENCHMARK(ScrollingMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet
