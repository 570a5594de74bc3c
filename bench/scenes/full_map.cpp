/*
 * Stages the town map with everything finished and returns an action that scrolls it a step per
 * call. The player's progress is written before the main scene is loaded, so the scene comes up
 * with it in place. The action keeps a reference to the scroll view, which must outlive it.
 */
#include "drive/window_sample.h"
#include "map/hud/in_game_main_wnd.h"
#include "scenes/scenes.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "support/whole_town.h"
#include "ui/layout/scroll_view.h"

namespace brisolet {
namespace {

/// The town with all its points and chests in use, and no window over it.
void LoadFinishedTown(drive::Session& session) {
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
    // Five seconds have passed by now, so windows that opened by themselves in that time are
    // closed as well.
    for (const auto& window : WindowSlot::OpenWindows()) {
        const auto& name = window->GetObject().Name();
        if (name != "InGameMainWnd" && name != "ResourcesWnd") window->GetObject().Destroy();
    }
}

}  // namespace

FrameAction StageFullMap(drive::Session& session) {
    constexpr float kStep = 20;
    LoadFinishedTown(session);
    auto& view = *Window<InGameMainWnd>::Instance()->Find<ui::ScrollView>("HScrollView");
    const float range = view.Find<ui::Widget>("CenterPos")->Width() - Screen::kDesignSize.x;
    return [&view, range, travelled = 0.0f]() mutable {
        // `travelled` wraps at twice the range, and the absolute value turns it into a path there
        // and back. With a range of 1,000, 20 gives 980, 1,000 gives 0 and 1,980 gives 980 again.
        travelled = std::fmod(travelled + kStep, 2 * range);
        view.SpringTo({-std::abs(range - travelled) - Screen::kDesignSize.x / 2, 0});
    };
}

}  // namespace brisolet
