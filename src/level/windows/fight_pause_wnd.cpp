/*
 * Holds game time still while the window is enabled and lists the boosters, one row each, with a
 * box to tick. A tick costs nothing by itself: OnClickButtonContinue reads the boxes, uses what
 * was newly ticked and closes the window, while the close button leaves the ticks unused. Rows are
 * named after their item id, and that name is how a click finds its item and how IsTicked finds
 * its box. SceneHelper::ItemUse, indexed in the order of USE_ITEMS_ID, tells which boosters are
 * already in force.
 */
#include "level/windows/fight_pause_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "level/counted_events.h"
#include "level/game_level.h"
#include "shell/dialogs/exit_wnd.h"
#include "shell/level_goal.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "store/events/event_map_wnds.h"
#include "store/shop/shop_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

constexpr int kBoosterSlots = Consts::USE_ITEMS_ID.size();

// Turns the item id into its slot. An id that is not listed gives kBoosterSlots, which the modulo
// wraps to 0 to keep the index in range, so pass listed ids.
bool IsInForce(int itemId) {
    const auto slot = std::ranges::find(Consts::USE_ITEMS_ID, itemId) - Consts::USE_ITEMS_ID.begin();
    return SceneHelper::ItemUse[slot % kBoosterSlots];
}

/// With unlimited hearts there is nothing to lose, and so nothing to ask.
void Leave() {
    if (Player().UserAttrib().WuDiTime != 0) return LoadingHelper::LoadChapterMap(SceneHelper::CurrentScene->Chapter);
    // This is also reached from the confirmation of Exit2Wnd, so that dialog is closed before the
    // next one opens.
    Window<Exit2Wnd>::Close();
    Window<ExitWnd>::Open();
}

void LeaveWithEventProgress() {
    const auto& running = GameLevel::Instance->listHuoDongNow;
    // The list can be absent, hence the test before it is searched. Leaving breaks the win streak,
    // and the zero is saved before the way out begins.
    if (running && std::ranges::count(*running, kWinStreakEvent) > 0) {
        Player().GetHuoDongData(kWinStreakEvent).COUNT = 0;
        Player().Save();
    }
    Leave();
}

}  // namespace

void FightPauseWnd::OnCreate() {
    mGridItem = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = Find("AnchorCenter/Grid/ItemControl");
    On("OnClickToggleItem", &FightPauseWnd::OnClickToggleItem);
    On("OnClickButtonContinue", &FightPauseWnd::OnClickButtonContinue);
    On("OnClickButtonClose", Window<FightPauseWnd>::Close);
    On("OnClickButtonQuit", &FightPauseWnd::OnClickButtonQuit);
}

void FightPauseWnd::OnEnable() {
    Time::SetScale(0);
}

void FightPauseWnd::OnDisable() {
    // Sets normal speed rather than the scale from before the window opened.
    Time::SetScale(1);
}

// Clears first, so it can be called again without doubling rows. Ids without an item in the table
// get no row.
void FightPauseWnd::Init() {
    mGridItem->Clear();
    for (const int itemId : Consts::USE_ITEMS_ID) {
        if (const ItemBase* item = ItemBaseManager::Instance().GetItem(itemId)) AddRow(*item, IsInForce(itemId));
    }
    mGridItem->Reposition();
}

void FightPauseWnd::AddRow(const ItemBase& item, bool inForce) {
    // The name has to stay the bare id, because OnClickToggleItem parses it and IsTicked builds
    // its path from it.
    const Object& row = mGridItem->AddRow(*mItemControl, std::to_string(item.ID));
    const bool unlocked = IsItemUnlocked(item);
    const int count = Player().BackPack().FindItemCountWaitBase(item.ID);
    At<ui::Label>(row, "LabelName")->SetLocalized(item.Name);
    At(row, "SpriteLock")->SetActive(!unlocked);
    At(row, "SpriteIcon")->SetActive(unlocked);
    At(row, "SpriteNum")->SetActive(unlocked);
    // A locked row keeps its template's look from here on; icon, count and box are not filled.
    if (!unlocked) return;

    At<ui::Sprite>(row, "SpriteIcon")->SetSprite(item.Icon);
    At<ui::Label>(row, "SpriteNum/Label")->SetNumber(count);
    At(row, "SpriteNum/Label")->SetActive(count > 0);
    // With 3 left the number shows. With 0 left this sprite takes its place, unless the booster is
    // in force, when neither shows.
    At(row, "SpriteNum/Sprite")->SetActive(count <= 0 && !inForce);
    At<ui::Toggle>(row, "ToggleItem")->SetOn(inForce);
    At(row, "SpriteTuiJian")->SetActive(!inForce && item.ID == RecommendedBooster(*SceneHelper::CurrentScene));
}

void FightPauseWnd::OnClickToggleItem(Object& sender) {
    // A name that is no number becomes 0 and is ignored like an unknown id.
    const int itemId = ParseNumber<int>(sender.Parent()->Name()).value_or(0);
    const ItemBase* item = itemId > 0 ? ItemBaseManager::Instance().GetItem(itemId) : nullptr;
    if (!item) return;
    auto& box = *sender.Get<ui::Toggle>();
    if (!IsItemUnlocked(*item)) return box.SetOn(false);
    // A booster in force cannot be taken back, so its box is ticked again. By now the box already
    // holds its new state.
    if (IsInForce(itemId)) return box.SetOn(true);
    // Nothing left to use: the tick is undone and the shop opens at its items.
    if (box.IsOn() && Player().BackPack().FindItemCountWaitBase(itemId) <= 0) {
        box.SetOn(false);
        Window<ShopWnd>::Open()->Bind(EShopWnd::ITEM);
    }
}

bool FightPauseWnd::IsTicked(int itemId) const {
    // Null when the item has no row, which counts as not ticked.
    const auto* box = mGridItem->Find<ui::Toggle>(fmt::format("{}/ToggleItem", itemId));
    return box && box->IsOn();
}

void FightPauseWnd::OnClickButtonContinue() {
    bool usedAny = false;
    for (int slot = 0; slot < kBoosterSlots; ++slot) {
        // Skipping slots in force keeps a booster from being used twice in one level.
        if (SceneHelper::ItemUse[slot] || !IsTicked(Consts::USE_ITEMS_ID[slot])) continue;
        SceneHelper::UseItem(slot, SceneHelper::CurrentScene->ID);
        // These two ask what is in force, not which slot was just used, so they come after UseItem
        // and can run again for a later slot.
        if (IsInForce(EItemId::NOOVERCOOK)) GameLevel::Instance->AllMachineDoNotOverCook();
        if (IsInForce(EItemId::QUICKCOOK)) GameLevel::Instance->AllMachineDoNotCooking();
        usedAny = true;
    }
    if (usedAny) Player().Save();
    Window<FightPauseWnd>::Close();
}

void FightPauseWnd::OnClickButtonQuit() {
    // The order matters: an event level has its own dialog, even when an event is also on view. A
    // normal level with an event asks first, and the streak is reset only on confirmation.
    if (SceneHelper::CurrentScene->Type == ESceneType::INGAME_HUODONG) {
        Window<ExitHuoDongWnd>::Open();
    } else if (GameLevel::Instance->mHuoDongViewId > 0) {
        Window<Exit2Wnd>::Open()->ConfirmHandler = {this, LeaveWithEventProgress};
    } else {
        Leave();
    }
}

}  // namespace brisolet
