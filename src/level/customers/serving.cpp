/*
 * Prices dishes, hands finished food to waiting customers and keeps the level's score. A serve
 * starts in SendFoodToCustomer, which picks a seat and starts the flying picture;
 * AliasBoxReceiveFood then books the sale, shortens the order and advances the combo chain. The
 * Add methods keep the running totals, pass progress on to the player's tasks and refresh the HUD
 * when the level's target or the displayed event depends on them. Seat effects and combo gold both
 * read mComboCount before it is raised, so the order of calls within a serve matters.
 */
#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "level/counted_events.h"
#include "level/customers/fly_to_target.h"
#include "level/game_level.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;

constexpr float kFlyingDishScale = 100;
constexpr int kFlyingDishDepth = 150;
constexpr float kCoinsOnCounterSeconds = 2;

/// What the third, fourth and fifth serve of a chain count towards, and feel like.
constexpr std::pair<int, MainScript::Feedback> kPraises[] = {
    {ETaskType::COMBOS_OF_2, MainScript::Feedback::ImpactLight},
    {ETaskType::COMBOS_OF_3, MainScript::Feedback::ImpactMedium},
    {ETaskType::COMBOS_OF_4, MainScript::Feedback::ImpactHeavy},
};
// Serves already in the chain when praise begins. It is also the offset into kPraises: 2 earlier
// serves give entry 0, 4 give entry 2.
constexpr int kFirstPraised = 2;

int PlayersLevelOf(int machineId) {
    return Player().GetMachineUpgradeLv(machineId);
}

// Apply this once per amount. Prices and fees travel undoubled and are doubled where they enter a
// total, so a 30 gold dish adds 60, not 120.
int Boosted(int gold) {
    return SceneHelper::IsDoubleGoldInForce() ? gold * 2 : gold;
}

}  // namespace

int GameLevel::ComputerAliasBaseSaleGold(const RegionAliasBase& dish) {
    return mAliasBaseSaleGoldList[dish.ID] = DishPrice(dish, PlayersLevelOf);
}

int GameLevel::GetAliasBaseSaleGold(const RegionAliasBase& dish) const {
    // Reads only what ComputerAliasBaseSaleGold stored, so a dish that was not priced beforehand
    // sells for 0.
    const int* price = mAliasBaseSaleGoldList.Find(dish.ID);
    return price ? *price : 0;
}

int GameLevel::ComputerAliasBaseSaleGoldNextLv(const RegionAliasBase& dish) {
    return DishPriceAtNextLevel(dish, PlayersLevelOf);
}

int GameLevel::ComputerAliasBaseSaleGoldMaxLevel(const RegionAliasBase& dish) {
    return DishPriceAtTopLevel(dish, PlayersLevelOf);
}

int GameLevel::ComputerAliasBaseSaleGoldTuiJianLevel(const RegionAliasBase& dish, int countLevel) {
    // An event level fixes its machines' levels, so no upgrade is advised.
    const bool isEvent = SceneHelper::CurrentScene->Type == ESceneType::INGAME_HUODONG;
    return DishPriceAsAdvised(dish, PlayersLevelOf, isEvent ? 0 : countLevel);
}

bool GameLevel::SendFoodToCustomer(Machine& machine, bool doublePressDrop) {
    AliasBox* neediest = nullptr;
    // Of the boxes that want this machine's food, the one with the lowest patience wins. The
    // comparison is strict, so the lower seat wins a tie: with 0.6, 0.3 and 0.3, seat 1 is served.
    for (const auto& box : mAliasBoxList) {
        if (machine.CheckAliasBase(box->ShownOrder()) < 0) continue;
        if (!neediest || box->GetSliderValue() < neediest->GetSliderValue()) neediest = &*box;
    }
    if (!neediest) {
        // With no taker the food stays on the machine, unless this is a double press and the
        // machine is being dropped.
        if (!doublePressDrop || !machine.IsBeingDropped()) return false;
        machine.DropFoodReady();
        return true;
    }
    const int foodIdx = machine.CheckAliasBase(neediest->ShownOrder());
    // The flight must start first: it looks up the dish and its place in the order by foodIdx, and
    // AliasBoxReceiveFood removes that entry.
    FlyDish(machine, *neediest, foodIdx);
    machine.ResetActiveFood();
    AliasBoxReceiveFood(neediest->mIdx, foodIdx);
    return true;
}

void GameLevel::FlyDish(const Machine& from, AliasBox& box, int foodIdx) {
    const RegionAliasBase& dish = box.GetLinkCustomer()->GetNeedList(foodIdx);
    Object* picture = AddDishPicture(box.GetObject(), dish);
    // A dish without a picture is still sold; only the flight is left out.
    if (!picture) return;
    picture->SetDepth(kFlyingDishDepth);
    picture->SetPosition(Camera::SceneToUi(from.Position()));
    picture->SetLocalScale({kFlyingDishScale, kFlyingDishScale, 0});
    Tween::Scale(*picture, AliasBox::ScaleOf(dish), 0.2f);
    Tween::Rotate(*picture, AliasBox::AngleOf(dish), 0.2f).SetEase(EEase::OutCubic);
    // The move lasts longest, 0.3 s against 0.2 s for scaling and turning, so destroying the
    // picture here cuts neither of those short.
    Tween::Move(*picture, box.GetAliasListObj(foodIdx).Position(), 0.3f).SetEase(EEase::OutCubic).OnComplete([picture] {
        picture->Destroy();
    });
}

void GameLevel::AliasBoxReceiveFood(int boxIdx, int foodIdx) {
    AliasBox& box = *mAliasBoxList[boxIdx];
    Customer& customer = *box.GetLinkCustomer();
    // Look up the price before RemoveNeedList, after which foodIdx no longer stands for this dish.
    const int gold = GetAliasBaseSaleGold(customer.GetNeedList(foodIdx));
    AddTotalSaleGold(gold);
    AddTotalDishs();
    customer.RemoveNeedList(foodIdx);
    // The customer's tally gets the undoubled price, and it is brought up to date before
    // ComputerFee is asked for the fee.
    customer.AddUsedGold(gold);
    const bool isComplete = customer.IsClearNeedList();
    if (isComplete) {
        AddFee(customer.ComputerFee());
        if (box.IsSliderPercent50Up()) AddTotalLikes();
        AddTotalServCustomer();
    }
    // AddTotalSaleGold changes the target value without redrawing it, so the HUD is refreshed once
    // here, after the dish and a possible fee.
    ShowTarget();

    box.PauseTimeCD();
    // The callback keeps a reference to the customer, who must therefore stay at the same address
    // until it has run. It frees the seat before sending the customer away.
    box.RemoveALiasList(foodIdx, isComplete, {this, [this, boxIdx, &customer] {
                                                  AliasBoxReset(boxIdx, false);
                                                  customer.MoveOut();
                                              }});
    isComplete ? customer.HappyAll() : customer.Happy();
    // Runs before StepCombo, while mComboCount still excludes this serve: 3 means the fourth serve
    // of the chain, 4 the fifth.
    PlaySeatEffects(boxIdx, isComplete);
    StepCombo();
}

void GameLevel::PlaySeatEffects(int seat, bool orderComplete) {
    CustomerPosInfo& marker = *mCustomerPosList[seat];
    if (mComboCount == 4) marker.PlayCombo5();
    if (mComboCount == 3) marker.PlayCombo4();
    if (!orderComplete || mLevel->Target != money) return;
    mAliasBoxList[seat]->IsSliderPercent50Up() ? marker.PlayMoneyBig() : marker.PlayMoneySmall();
    // Waits in real time, so a change of game speed does not alter how long the coins lie on the
    // counter.
    Tween::AfterRealTime(marker, kCoinsOnCounterSeconds,
                         [&marker] { FlyTargetIconFrom(Camera::SceneToUi(marker.Position())); });
}

void GameLevel::StepCombo() {
    // The first serve of a chain pays no combo gold; the second calls AddComboGold(1), the third
    // AddComboGold(2).
    if (mComboCount > 0) AddComboGold(mComboCount);
    ui::PlaySound(auidoClipDoReMi[mComboCount]);
    mComboTime = LevelTime();
    // Sound and gold have used the old count by now, which keeps the sound index below
    // kChainLength. Reaching that length restarts the chain at 0, and mCombo5 tells
    // UpdateComboWindow to show the full bar anyway.
    if (++mComboCount < kChainLength) return;
    mComboCount = 0;
    mComboTime = 0;
    mCombo5 = true;
}

void GameLevel::AddTotalSaleGold(int gold) {
    mTotalSaleGold += Boosted(gold);
    // A money target counts sales and combo gold together, so AddComboGold has to form the same
    // sum.
    if (mLevel->Target == money) mTargetValue = mTotalSaleGold + mTotalComboGold;
    Player().AddTaskType(ETaskType::GOLD_EARNED, Boosted(gold));
}

void GameLevel::AddTotalDishs() {
    ++mTotalDishs;
    if (mLevel->Target == dishes) SetTargetValue(mTotalDishs);
    ShowEventCount(kDishesEvent);
    Player().AddTaskDailyType(ETaskDailyType::DISHES_SERVED, 1);
    Player().AddTaskType(ETaskType::DISHES_SERVED, 1);
}

void GameLevel::AddFee(int fee) {
    AddTotalSaleGold(fee);
    Player().AddTaskType(ETaskType::TIPS_EARNED, fee);
    ui::PlaySound(auidoClip_gotmoney);
}

void GameLevel::AddTotalLikes() {
    ++mTotalLikes;
    if (mLevel->Target == likes) {
        SetTargetValue(mTotalLikes);
        ui::PlaySound(auidoClip_getDianZan);
    }
    ShowEventCount(kLikesEvent);
    Player().AddTaskDailyType(ETaskDailyType::LIKES, 1);
    Player().AddTaskType(ETaskType::LIKES, 1);
}

void GameLevel::AddTotalServCustomer() {
    ++mTotalServCustomer;
    ShowEventCount(kCustomersEvent);
    Player().AddTaskDailyType(ETaskDailyType::CUSTOMERS_SERVED, 1);
}

void GameLevel::AddComboGold(int count) {
    // Doubled here because combo gold bypasses AddTotalSaleGold. It goes into its own total, which
    // lets a combo target count it without the sales.
    const int gold = Boosted(ComboGold(*mRegionBase, count));
    mTotalComboGold += gold;
    if (mLevel->Target == money) SetTargetValue(mTotalSaleGold + mTotalComboGold);
    if (mLevel->Target == combo) SetTargetValue(mTotalComboGold);
    ShowEventCount(kComboGoldEvent);
    if (count >= kFirstPraised) {
        const auto [taskType, feedback] = kPraises[count - kFirstPraised];
        Player().AddTaskType(taskType, 1);
        MainScript::IosHaptic(feedback);
    }
    Window<FightMainWnd>::IfOpen([=](auto& hud) { hud.AnimLabelGreat(count, gold); });
}

void GameLevel::SetTargetValue(int value) {
    mTargetValue = value;
    ShowTarget();
}

void GameLevel::ShowTarget() const {
    Window<FightMainWnd>::IfOpen(&FightMainWnd::UpdateGoldSlider);
}

void GameLevel::ShowEventCount(int eventId) const {
    // The HUD has room for one event counter, so changes to other events are dropped here.
    if (eventId != mHuoDongViewId) return;
    Window<FightMainWnd>::IfOpen([&](auto& hud) { hud.UpdateHuoDongLabel(std::to_string(EventCount(eventId))); });
}

int GameLevel::EventCount(int eventId) const {
    switch (eventId) {
        case kDishesEvent: return mTotalDishs;
        case kLikesEvent: return mTotalLikes;
        case kComboGoldEvent: return mTotalComboGold;
        case kCustomersEvent: return mTotalServCustomer;
        default: return 0;
    }
}

}  // namespace brisolet
