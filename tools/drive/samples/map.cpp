/*
 * Lists the windows of the map as samples, all set in the town scene. The chest windows are bound
 * to records looked up by chest id inside their setup functions, so the lookups wait until a
 * window is there to fill.
 */
#include "data/tables.h"
#include "drive/window_sample.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/windows/level_addition_wnd.h"
#include "map/windows/level_wnd.h"
#include "map/windows/lock_chest_wnds.h"
#include "map/windows/new_place_wnds.h"
#include "map/windows/quick_shop_wnd.h"
#include "map/windows/tiao_zhan_level_tip_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kTown = EFixedSceneID::MAIN;
constexpr int kBurgerShop = 1002;
constexpr int kTreasureBox = 1004;
constexpr int kEndChest = 1017;

template <class T>
WindowSample AboutChest(int chestId) {
    // The id is captured by value because the lambda outlives this call. CityLevel::Instance must
    // be set when it runs, and the id must be one it knows, since the result is dereferenced.
    return WindowSample::Of<T>(
        kTown, [chestId](T& window) { window.Bind(*CityLevel::Instance->GetChapterChestInfo(chestId)); });
}

// LockChestWnd binds the chest's row from ChapterChestBaseManager, not CityLevel's info, so it
// doesn't go through AboutChest.
const WindowSample kSamples[] = {
    WindowSample::PartOfScene<InGameMainWnd>(kTown),
    WindowSample::Of<LevelWnd>(kTown, [](auto& window) { window.Bind(LevelIdOf(1, 7), 0); }),
    WindowSample::Of<LevelAdditionWnd>(kTown),
    WindowSample::Of<TiaoZhanLevelTipWnd>(kTown),
    WindowSample::Of<QuickShopWnd>(kTown),
    WindowSample::Of<LockChestWnd>(
        kTown, [](auto& window) { window.Bind(*ChapterChestBaseManager::Instance().GetItem(kTreasureBox)); }),
    AboutChest<LockChestRestWnd>(kBurgerShop),
    AboutChest<LockChestEndWnd>(kEndChest),
    AboutChest<NewRegionOpenWnd>(kBurgerShop),
    AboutChest<NewChapterOpenWnd>(kEndChest),
};

}  // namespace
}  // namespace brisolet::drive
