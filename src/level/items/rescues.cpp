/*
 * Offers a rescue item during a level and carries out the answer. ShowItemUseMessage halts the
 * machines and wires a UseItemWnd to the answers; using, buying or watching a video leads to
 * Rescue, which applies the effect, resumes the machines and saves, while cancelling leads through
 * GiveUp to Lose. The effects share mDead and the combo, which they clear, and two of them also
 * reset the customer spawning.
 */
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/game_level.h"
#include "level/items/fail_tip_wnd.h"
#include "level/items/patience.h"
#include "level/items/use_item_wnd.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/dialogs/exit_wnd.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "store/events/event_map_wnds.h"
#include "store/shop/purchases.h"

namespace brisolet {
namespace {

constexpr int kExtraSeconds = 30;
constexpr int kExtraCustomers = 3;

bool IsRescue(int itemId) {
    return itemId == EItemId::ADD_SECOND || itemId == EItemId::ADD_CUSTOMER || itemId == EItemId::RELIVE;
}

}  // namespace

void GameLevel::ShowItemUseMessage(int itemId, std::string_view title) {
    if (IsRescue(itemId)) AllMachinePause();
    const auto offer = Window<UseItemWnd>::Open();
    offer->CancleHandler = {this, &GameLevel::GiveUp};
    if (Player().BackPack().FindItemCountWaitBase(itemId) > 0) {
        // The window closes itself after this handler. The buying branch passes false, because a
        // failed payment must leave the offer open, so BuyRescue and RescueByVideo close it
        // themselves.
        offer->SetMessage(title, "", EUseItemWndStyle::ITEM, true, itemId);
        offer->ConfirmHandler = {this, [this, itemId] { UseRescue(itemId); }};
    } else {
        offer->SetMessage(title, "", EUseItemWndStyle::ITEM_BUY, false, itemId);
        offer->ConfirmHandler = {this, [this, itemId] { BuyRescue(itemId); }};
        offer->VideoHandler = {this, [this, itemId] { RescueByVideo(itemId); }};
    }
}

void GameLevel::UseRescue(int itemId) {
    // Removed before Rescue, whose Save then stores the smaller stock along with the effect.
    Player().BackPack().RemoveItemWaitBase(itemId, 1);
    Rescue(itemId);
    ReportItemUsed(itemId, SceneHelper::CurrentScene->ID);
}

void GameLevel::BuyRescue(int itemId) {
    const ItemBase* item = ItemBaseManager::Instance().GetItem(itemId);
    // An unknown item or a failed payment ends here, with no effect and the offer still open.
    if (!item || !PayDiamondsOrOpenShop(item->BuyGoldOne)) return;
    Rescue(itemId);
    Window<UseItemWnd>::Close();
    ReportItemUsed(itemId, SceneHelper::CurrentScene->ID);
}

void GameLevel::RescueByVideo(int itemId) {
    Player().UserAttrib().VideoFreeAlive = Now();
    Rescue(itemId);
    Window<UseItemWnd>::Close();
}

void GameLevel::Rescue(int itemId) {
    if (itemId == EItemId::ADD_SECOND) Add30Time();
    if (itemId == EItemId::ADD_CUSTOMER) Add3Customer();
    if (itemId == EItemId::RELIVE) Relive();
    if (IsRescue(itemId)) AllMachineResume();
    Player().Save();
}

void GameLevel::GiveUp() {
    if (SceneHelper::CurrentScene->Type == ESceneType::INGAME_HUODONG) {
        Window<ExitHuoDongWnd>::Open();
    } else if (mHuoDongViewId > 0) {
        // Lose runs only once this is confirmed; until then the item offer stays open too.
        Window<Exit2Wnd>::Open()->ConfirmHandler = {this, &GameLevel::Lose};
    } else {
        Lose();
    }
}

void GameLevel::Lose() {
    AllCustomerLeave();
    Window<FailTipWnd>::Close();
    FailSave();
    Window<UseItemWnd>::Close();
    Window<Exit2Wnd>::Close();
}

void GameLevel::Add30Time() {
    DescLevelTime(kExtraSeconds);
    mDead = false;
    ResumeUpdateLevelTime();
    InitCustomerNeedList();
    mCustomerSpawnIdx = 0;
    // On a timed level, a LevelTime() of 50 and a first spawn at 3 give 47; without a timer it is
    // 0.
    mSpawnTimeLast = SceneHelper::CurrentScene->Timer > 0 ? LevelTime() - static_cast<float>(mFirstSpawn) : 0;
    Player().AddTaskType(ETaskType::ADD_SECOND_USED, 1);
    Window<FightMainWnd>::IfOpen(&FightMainWnd::ResetClose);
    ClearCombo();
}

void GameLevel::Add3Customer() {
    mDead = false;
    InitCustomerNeedList();
    mSpawnTimeLast = 0;
    // Leaves the last three customers to come: with 20 in total the index becomes 17, with 2 the
    // clamp makes it 0.
    mCustomerSpawnIdx = std::max(mCustomerTotalNumber - kExtraCustomers, 0);
    Player().AddTaskType(ETaskType::ADD_CUSTOMER_USED, 1);
    Window<FightMainWnd>::IfOpen([this](auto& hud) {
        hud.ResetClose();
        // Without a timer the label shows the customers left, 20 - 17 = 3, so the index must be
        // set first.
        if (SceneHelper::CurrentScene->Timer != 0) return;
        hud.UpdateTimerLabel(std::to_string(mCustomerTotalNumber - mCustomerSpawnIdx));
    });
    ClearCombo();
}

// Unlike the other two effects, this leaves the need list and the spawn index alone and works on
// the customers already waiting.
void GameLevel::Relive() {
    mDead = false;
    Window<FailTipWnd>::Close();
    for (const auto& box : mAliasBoxList) {
        if (IsWaitingForDishes(*box)) RestorePatience(*box, {&*box, &AliasBox::ResumeTimeCD});
    }
    ClearCombo();
}

void GameLevel::ClearCombo() {
    mComboCount = 0;
    mComboTime = 0;
    ShowCombo(0);
}

}  // namespace brisolet
