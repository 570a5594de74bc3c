/*
 * Lists the windows of a level as samples, each a window with the scene it wants and, where it
 * needs content, a function that fills it. Those that need a running level share kLevel; the
 * finish, level-up and burst windows at the end ask for no level.
 */
#include "drive/window_sample.h"
#include "level/game_level.h"
#include "level/items/fail_tip_wnd.h"
#include "level/items/use_item_wnd.h"
#include "level/windows/fight_fail_wnd.h"
#include "level/windows/fight_finish_wnd.h"
#include "level/windows/fight_main_wnd.h"
#include "level/windows/fight_pause_wnd.h"
#include "level/windows/got_exp_anim_wnd.h"
#include "level/windows/huo_dong_scene_finish_wnd.h"
#include "level/windows/level_up_wnd.h"
#include "shell/dialogs/exit_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "ui/text/localization.h"

namespace brisolet::drive {
namespace {

/// It has a clock and a rule, and no tutorial.
constexpr int kLevel = 10062;
// The scene comes before the setup function in the arguments, so a sample with setup but no
// particular scene passes this.
constexpr int kAnywhere = WindowSample::kAnyScene;
// The level has no tutorial of its own, so the LevelGuideWnd sample starts this guide by its id.
constexpr int kClockGuide = 41;

// UseItemWnd and LevelGuideWnd are given by name, with functions that receive no window: these
// make the game open it by its own call. The first goes through GameLevel::Instance, so the level
// must be running by then.
const WindowSample kSamples[] = {
    WindowSample::PartOfScene<FightMainWnd>(kLevel),
    WindowSample::Of<FightPauseWnd>(kLevel),
    WindowSample::Of<ExitWnd>(kLevel),
    WindowSample::Of<Exit2Wnd>(kLevel),
    WindowSample::Of<FightFinishWnd>(kLevel, [](auto& window) { window.Bind(2, 180, 40, 1); }),
    WindowSample::Of<FightFailWnd>(kLevel),
    WindowSample::Of<FailTipWnd>(kLevel,
                                 [](auto& tip) {
                                     tip.Bind({4, -2, 0}, ELevelSetupLimitType::not_overcook);
                                 }),
    {"UseItemWnd", kLevel,
     [](Session&) { GameLevel::Instance->ShowItemUseMessage(EItemId::ADD_SECOND, Localize("没有时间了")); }},
    {"LevelGuideWnd", kLevel, [](Session&) { LevelGuideManager::Instance().StartOnce(kClockGuide); }},
    WindowSample::Of<HuoDongSceneFinishWnd>(),
    WindowSample::Of<WaitLevelUpWnd>(),
    WindowSample::Of<LevelUpWnd>(),
    WindowSample::Of<GotExpAnimWnd>(kAnywhere,
                                    [](auto& burst) {
                                        burst.SetAnimGoldPosition({}, {1, 0.8f, 0}, 10);
                                    }),
};

}  // namespace
}  // namespace brisolet::drive
