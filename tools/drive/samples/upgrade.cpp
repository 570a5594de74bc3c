/*
 * Registers samples of windows that belong to a certain scene; two of them also change the
 * player's data first, so that the window has something to show.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "drive/window_sample.h"
#include "map/upgrade/in_game_upgrade_wnd.h"
#include "map/windows/bang_bang_tang_wnd.h"
#include "map/windows/level_wnd.h"
#include "map/world/world_wnd.h"
#include "store/upgrade/exchange_gold_wnd.h"
#include "store/upgrade/free_gold_wnd.h"
#include "store/upgrade/upgrade_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kFirstUpgradeScene = 4101;
constexpr int kJuicer = 1003;

// `open` loads a scene named here only if it isn't the current one, so a second window for the
// same scene meets it as the first left it.
const WindowSample kSamples[] = {
    WindowSample::PartOfScene<WorldWnd>(EFixedSceneID::WORLD),
    WindowSample::PartOfScene<InGameUpgradeWnd>(kFirstUpgradeScene),
    WindowSample::Of<UpgradeWnd>(kFirstUpgradeScene, [](auto& window) { window.Bind(kJuicer); }),
    WindowSample::Of<ExchangeGoldWnd>(kFirstUpgradeScene, [](auto& window) { window.Bind(kJuicer); }),
    WindowSample::Of<FreeGoldWnd>(kFirstUpgradeScene),
    WindowSample::Of<BangBangTangWnd>(EFixedSceneID::MAIN,
                                      [](auto&) { Player().UserAttrib().CakeTime = Now() - Consts::ONE_HOUR_TICKS; }),
    {"GuideWnd", EFixedSceneID::MAIN,
     [](Session&) {
         // This replaces any record the player had under this id, and it has to be in place before
         // the next level is offered.
         Player().PveRecords().List[LevelIdOf(1, 1)] = {LevelIdOf(1, 1), {1}};
         LevelWnd::Offer(LevelIdOf(1, 2));
     }},
};

}  // namespace
}  // namespace brisolet::drive
