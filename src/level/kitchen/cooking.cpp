/*
 * Drives a cooker through its states, from raw food to ready, burnt or handed on. StartCooking
 * runs the first phase, whose end either finishes the food or waits for a flip or an ingredient;
 * StartCooking2 runs the second phase. CookingFinish then starts the burn timer or passes the food
 * to the next machine and empties the cooker. Phases are timed by tweens found again by id, which
 * is how pausing, items and OnFinishUse reach them.
 */
#include "data/tables.h"
#include "engine/core/random.h"
#include "level/game_level.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/scene_helper.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

using enum Machine::ECookingState;
using enum FoodInfo::EFoodState;

float Seconds(int milliseconds) {
    // The cast comes before the division to keep the fraction: 2500 gives 2.5, not 2.
    return static_cast<float>(milliseconds) / 1000;
}

const RegionMachineBase* MachineRow(int id) {
    return RegionMachineBaseManager::Instance().GetItem(id);
}

MachineCopies CopiesOf(int machineId) {
    return GameLevel::Instance->GetMachineFromScene(machineId);
}

/// How many working copies of the next machine are without the row's food.
int Vacancies(const RegionMachineBase& row) {
    return static_cast<int>(std::ranges::count_if(CopiesOf(row.NextId), [&](const auto& copy) {
        return copy->CheckCanUse() && !copy->CheckHaveFoodReady(row.CookingFood);
    }));
}

}  // namespace

bool Machine::HaveCookingFood(int foodId) const {
    // Without a list this is false even for the cooker's single default food.
    return mCookingFoods && std::ranges::count(*mCookingFoods, foodId) > 0;
}

void Machine::StartCooking(FoodList foods) {
    // State and foods are set before RunPhase, because a phase without duration ends inside that
    // call and moves the state on.
    mCookingState = COOKING;
    mCookingFoods = std::move(foods);
    ShowCookingFoods(RAW);
    RunPhase(RAW, &Machine::FirstCookingFinishStateCheck);
}

void Machine::StartCooking2() {
    // Reads the old state while setting the new one; only a cooker that was waiting for its flip
    // shows the flipped look.
    const bool isFlipped = std::exchange(mCookingState, COOKING2) == COOKINGWAIT2;
    HideBar();
    ShowCookingFoods(isFlipped ? FLIP : RAW);
    RunPhase(FLIP, &Machine::CookingFinish);
}

void Machine::RunPhase(FoodInfo::EFoodState twinLook, PhaseEnd end) {
    const float seconds = mUpgradeBase ? Seconds(mUpgradeBase->Time) : 0;
    const bool isDrinkMachine = mMachineBase->DrinkMachine != 0;
    if (mMachineLvInfo) mMachineLvInfo->AnimatorUse(Idx, isDrinkMachine, seconds);
    // With no upgrade row, a zero time or quick cooking in force, the phase end runs at once,
    // without timer, dial or twin.
    if (seconds > 0 && !SceneHelper::IsQuickCookInForce()) {
        if (Machine* twin = Twin()) {
            twin->mFoodAlias.ActiveFood(GetCookingFoodId(), twinLook);
            twin->mMachineLvInfo->AnimatorUse(Idx, isDrinkMachine, seconds);
        }
        RunTimer(CookingTimerId(), CDBox::EStyle::Cooking, seconds, end);
    } else {
        (this->*end)();
    }
    ui::PlaySound(mAudioUse);
}

void Machine::RunTimer(const std::string& id, CDBox::EStyle style, float seconds, PhaseEnd end) {
    const Handle<CDBox> bar = mMachineInfo.CdBox;
    if (bar) bar->ShowCD(style);
    // Captures the dial by handle and checks it, so a machine without one is still timed.
    const auto show = [bar](float progress) {
        if (bar) bar->SetSliderValue(progress);
    };
    Tween::Value(mMachineInfo, 0, 1, seconds, show).SetEase(EEase::Linear).SetId(id).OnComplete([this, end] {
        (this->*end)();
    });
}

void Machine::FirstCookingFinishStateCheck() {
    switch (mMachineBase->Type2) {
        case kFinishesAtOnce: return CookingFinish();
        case kNeedsFlip: return CookingWait2();
        case kNeedsIngredient: return CookingWaitAdd();
        default: return;
    }
}

void Machine::WaitFor(ECookingState state, CDBox::EStyle sign) {
    mCookingState = state;
    // Hides the cooking dial while it is still the current style; after ShowCD, the new sign would
    // be hidden instead.
    StopWorking();
    if (mMachineInfo.CdBox) mMachineInfo.CdBox->ShowCD(sign);
}

void Machine::CookingFinish() {
    mCookingState = COOKINGFINISH;
    ShowCookingFoods(READY);
    // A twin without a look of its own still shows the food.
    if (Machine* twin = GameLevel::Instance->GetMachineOnlyAnimatorFromScene(MachineId())) {
        twin->mFoodAlias.ActiveFood(GetCookingFoodId(), READY);
    }
    StopWorking();
    // A cooker that can burn keeps its food until someone takes it; without burning, a next
    // machine gets it right away. The burn timer must start after StopWorking, which would
    // otherwise hide its dial.
    if (mMachineBase->OverCook >= 1) {
        if (!SceneHelper::IsNoOverCookInForce() && !LevelGuideManager::Instance().IsGuideRunning()) StartOverCook();
    } else if (mMachineBase->NextId >= 1) {
        HandFoodOn();
        OnFinishUse();
    }
}

void Machine::StartOverCook() {
    mCookingState = OVERCOOK;
    // OverCook is both the switch and the time in milliseconds: 5000 burns after 5 seconds, and
    // the dial changes sprite at 0.8 of that, after 4.
    RunTimer(OverCookTimerId(), CDBox::EStyle::OverCook, Seconds(mMachineBase->OverCook), &Machine::CookBurnt);
}

void Machine::CookBurnt() {
    mCookingState = COOKBURNT;
    ShowCookingFoods(BURNT);
    HideBar();
    GameLevel::Instance->OnCookBurnt(*this);
    ui::PlaySound(GameLevel::Instance->auidoClip_overcook);
}

void Machine::HandFoodOn() {
    // A list of rows takes precedence over NextId. Otherwise food is laid on the next machine,
    // unless that is a fryer, where the first free copy starts cooking instead.
    if (!mMachineBase->FryMachineList.empty()) return FeedRows();
    const RegionMachineBase* next = MachineRow(mMachineBase->NextId);
    if (!next || next->Type != ERegionMachineBaseType::FRY) return Deliver(*mMachineBase);
    if (Machine* cooker = FirstCopy(CopiesOf(next->ID), &Machine::IsFree)) cooker->StartCooking();
}

bool Machine::FeedsEveryRow(int machineId) {
    // These ids and the ones in FeedsEmptiestRow are the machines for which FeedRows delivers; a
    // new machine with a FryMachineList needs an entry in one of them.
    return machineId == 6008 || machineId == 10009;
}

bool Machine::FeedsEmptiestRow(int machineId) {
    return machineId == 2023 || machineId == 10030;
}

void Machine::FeedRows() {
    std::vector<const RegionMachineBase*> rows;
    for (const int id : mMachineBase->FryMachineList) {
        if (const RegionMachineBase* row = MachineRow(id)) rows.push_back(row);
    }
    if (FeedsEveryRow(MachineId())) {
        for (const RegionMachineBase* row : rows) Deliver(*row);
    } else if (FeedsEmptiestRow(MachineId()) && !rows.empty()) {
        int most = 0;
        for (const RegionMachineBase* row : rows) most = std::max(most, Vacancies(*row));
        // Keeps the rows tied for the most vacancies: with 1, 3 and 3, the first goes and one of
        // the other two is drawn at random. Nothing has been delivered yet, so the counts still
        // hold.
        std::erase_if(rows, [most](const RegionMachineBase* row) { return Vacancies(*row) < most; });
        Deliver(*rows[Random::Range(0, static_cast<int>(rows.size()))]);
    }
}

/// Puts that row's food on its next machine: on every copy, or on the one opposite this cooker.
void Machine::Deliver(const RegionMachineBase& from) {
    for (const auto& copy : CopiesOf(from.NextId)) {
        // The setting belongs to the receiving copy: with it, cooker 2 fills only copy 2.
        if (copy->mMachineBase->IdxOneToOne >= 1 && copy->Idx != Idx) continue;
        if (copy->CheckCanUse() && copy->CheckCanJoinFoodReady(from.CookingFood)) copy->AddFoodReady(from.CookingFood);
    }
}

void Machine::OnFinishUse() {
    // Either timer may still be running, and its end would change the state of a cooker already
    // emptied.
    Tween::Kill(CookingTimerId());
    Tween::Kill(OverCookTimerId());
    HideBar();
    RmoveFoodReady();
    mCookingState = NONE;
}

void Machine::CookBurntDrop() {
    // Empties the cooker first, so OnDropGarbage finds it in state NONE.
    OnFinishUse();
    GameLevel::Instance->OnDropGarbage(*this);
}

void Machine::AddCookingFoods(int foodId) {
    if (!mCookingFoods) {
        mCookingFoods.emplace();
        // The list replaces the single default food, so that one goes in first: default 5 plus a
        // new 7 gives {5, 7}.
        if (GetCookingFoodId() > 0) mCookingFoods->push_back(GetCookingFoodId());
    }
    mCookingFoods->push_back(foodId);
    // Showing the foods as READY also puts the new one on the ready list.
    if (IsDone()) ShowCookingFoods(READY);
    if (mCookingState == COOKING) ShowCookingFoods(RAW);
}

bool Machine::AddUpdateCookingFoods(int foodId, DishSpan dishes) {
    if (!mCookingFoods || !CheckAliasBase(foodId, dishes)) return false;
    AddCookingFoods(foodId);
    return true;
}

void Machine::PauseCookTime() {
    // Both ids are addressed, so callers needn't know which phase the cooker is in.
    Tween::Pause(CookingTimerId());
    Tween::Pause(OverCookTimerId());
}

void Machine::ResumeCookTime() {
    Tween::Resume(CookingTimerId());
    Tween::Resume(OverCookTimerId());
}

void Machine::UseItemDoNotCooking() {
    if (mCookingState != COOKING && mCookingState != COOKING2) return;
    Tween::Kill(CookingTimerId());
    // Skips only the current phase: a cooker that needs a flip goes from COOKING to waiting for
    // it, not to finished food.
    mCookingState == COOKING ? FirstCookingFinishStateCheck() : CookingFinish();
}

void Machine::UseItemDoNotOverCook() {
    if (mCookingState != OVERCOOK) return;
    Tween::Kill(OverCookTimerId());
    // Returns to the finished state with the food still ready, and starts no new burn timer.
    mCookingState = COOKINGFINISH;
    HideBar();
}

void Machine::ShowCookingFoods(FoodInfo::EFoodState state) {
    if (mCookingFoods) {
        mFoodAlias.ActiveFoodWithList(*mCookingFoods, state);
    } else {
        mFoodAlias.ActiveFood(GetCookingFoodId(), state);
    }
}

void Machine::StopWorking() {
    HideBar();
    const bool isDrinkMachine = mMachineBase->DrinkMachine != 0;
    if (mMachineLvInfo) mMachineLvInfo->AnimatorNoUse(Idx, isDrinkMachine);
    if (Machine* twin = Twin()) twin->mMachineLvInfo->AnimatorNoUse(Idx, isDrinkMachine);
    ui::PlaySound(mAudioFinish);
}

void Machine::HideBar() {
    if (mMachineInfo.CdBox) mMachineInfo.CdBox->HideCD(false);
}

Machine* Machine::Twin() const {
    Machine* twin = GameLevel::Instance->GetMachineOnlyAnimatorFromScene(MachineId());
    // A twin without level info counts as none, so callers can use mMachineLvInfo unchecked.
    return twin && twin->mMachineLvInfo ? twin : nullptr;
}

std::string Machine::CookingTimerId() const {
    // The copy's index keeps the timers of equal machines apart: copy 2 of machine 1001 gets
    // "1001_2_Cooking".
    return fmt::format("{}_{}_Cooking", MachineId(), Idx);
}

std::string Machine::OverCookTimerId() const {
    return fmt::format("{}_{}_OverCook", MachineId(), Idx);
}

}  // namespace brisolet
