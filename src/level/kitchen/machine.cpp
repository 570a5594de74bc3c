/*
 * Sets up one machine copy and handles its touches and ready food. Init reads the table rows and
 * the upgrade level, and OnStart later gathers the food pieces and picks the look for that level.
 * A press only animates and sounds; the release goes to GameLevel::MachinePressed, whose routing
 * calls back into the food methods here. Those keep the ready food in mFoodAlias.
 */
#include "level/kitchen/machine.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "level/game_level.h"
#include "level/kitchen/bounce.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr float kPressSwell = 0.1f;
/// From the first release of a triple tap to the third.
constexpr double kTripleTapSpan = 0.5;

std::shared_ptr<const Sound> MachineSound(const std::string& name) {
    return name.empty() ? nullptr : Assets::FindSound("AudioClip/" + name);
}

}  // namespace

void Machine::Init() {
    if (std::exchange(mInitialized, true)) return;
    // The size at rest is read before any bounce can change the scale, and PressedAnimate hands it
    // to each bounce.
    mDefaultScale = GetObject().LocalScale().x;
    for (MachineLvInfo* look : GetObject().GetAllInChildren<MachineLvInfo>()) mMachineLvInfoList.emplace_back(look);

    mMachineBase = RegionMachineBaseManager::Instance().GetItem(MachineId());
    // Without a row, the level stays -1 and the sounds stay null. WakeMachines then leaves the
    // machine out.
    if (!mMachineBase) {
        return Log::Warning("could not find MachineBase MachineId={} mMachineInfo.gameObject={}", MachineId(),
                            GetObject().Name());
    }
    mMachineLv = Player().GetMachineUpgradeLv(MachineId());
    if (mMachineLv >= 0) mUpgradeBase = RegionUpgradeBaseManager::Instance().GetItem(MachineId(), mMachineLv);
    mAudioPress = MachineSound(mMachineBase->AudioPress);
    mAudioUse = MachineSound(mMachineBase->AudioUse);
    mAudioFinish = MachineSound(mMachineBase->AudioFinish);
}

void Machine::OnStart() {
    for (FoodInfo* piece : GetObject().GetAllInChildren<FoodInfo>()) {
        Object& object = piece->GetObject();
        object.SetActive(true);
        if (!piece->Food) {
            Log::Error("food null =={} list[i].gameObject.name={} list[i].transform.parent.name={}", piece->FoodId,
                       object.Name(), object.Parent() ? object.Parent()->Name() : "");
            continue;
        }
        piece->Food->ShowGameObjectByFoodLv(Player().GetMachineUpgradeLv(piece->FoodId));
        mFoodAlias.AddSceneFood(*piece->Food);
    }
    // The loop switched the pieces on, so the machine is emptied again here.
    mFoodAlias.ResetActive(false);
    for (const auto& look : mMachineLvInfoList) {
        look->SetActive(look->MachineLv == mMachineLv);
        if (look->MachineLv == mMachineLv) mMachineLvInfo = look;
    }
}

void Machine::SetUnlock(bool unlock) {
    mUnlock = unlock;
    if (!unlock) SetView(false);
}

void Machine::SetActive(bool active) {
    // An unowned machine ignores the call, so mActive keeps its value and a machine hidden by
    // SetUnlock isn't shown again.
    if (!mUnlock) return;
    mActive = active;
    SetView(active);
}

void Machine::OnPressed(bool press) {
    PressedAnimate(press);
    if (press) return ui::PlaySound(mAudioPress);
    // The flag holds only during the routing call below, so IsBeingDropped can't be true once the
    // tap is over.
    if (IsRepeatedRelease()) mDoublePress = true;
    if (GameLevel::Instance) GameLevel::Instance->MachinePressed(*this, false);
    mDoublePress = false;
}

// Each copy ends only its own bounce, so that none is left swollen by a neighbour's.
void Machine::PressedAnimate(bool press) {
    mBounce.Kill();
    mBounce = PressBounce(GetObject(), press, mDefaultScale, kPressSwell);
}

/// Notes a release, and answers whether it ends a double tap or, for a player who has chosen that, a triple one.
bool Machine::IsRepeatedRelease() {
    mPressTime2 = Time::RealSeconds();
    const double before = std::exchange(mPressTime1, mPressTime2);
    if (mPressTime2 - before >= kDoubleTapGap) return false;
    if (!Player().UserAttrib().RemoveSetting) return true;
    // With the triple tap chosen, take releases at 10.0, 10.2 and 10.4 after a long pause. The
    // second stores 10.0 in mPressTime3 but is measured against an older value and fails. The
    // third finds 10.0 there, and 0.4 is less than kTripleTapSpan. Without that choice, the
    // release at 10.2 already counts.
    return mPressTime2 - std::exchange(mPressTime3, before) < kTripleTapSpan;
}

void Machine::ResetDoublePress() {
    mDoublePress = false;
    mPressTime1 = mPressTime2 = mPressTime3 = 0;
}

bool Machine::CanTake(int foodId) const {
    return CheckCanUse() && CheckCanJoinFoodReady(foodId) && !CheckHaveFoodReady(foodId);
}

void Machine::AddFoodReady(std::span<const int> foodIds) {
    for (const int foodId : foodIds) mFoodAlias.AddFoodReady(foodId);
    // One bounce serves the whole batch.
    PressedAnimate(false);
}

bool Machine::CheckAliasBase(int foodId, DishSpan dishes) const {
    return std::ranges::any_of(dishes, [&](auto* dish) { return mFoodAlias.CheckAliasBaseSame(foodId, *dish); });
}

int Machine::CheckAliasBase(DishSpan dishes) const {
    const auto made = std::ranges::find_if(dishes, [&](auto* dish) { return mFoodAlias.CheckAliasBaseSame(*dish); });
    return made != dishes.end() ? static_cast<int>(made - dishes.begin()) : -1;
}

bool Machine::IsBeingDropped() const {
    // DropNum 0 rules this out altogether; with 2, the machine needs at least two ready foods.
    return mDoublePress && mMachineBase->DropNum > 0 && GetReadyFoodSize() >= mMachineBase->DropNum;
}

void Machine::ResetActiveFood() {
    RmoveFoodReady();
    // The machine must be empty by now, or the self-press would find the old food and try to serve
    // it.
    if (mMachineBase->AutoPress > 0) GameLevel::Instance->MachinePressed(*this, true);
}

void Machine::DropFoodReady() {
    RmoveFoodReady();
    GameLevel::Instance->OnDropGarbage(*this);
}

}  // namespace brisolet
