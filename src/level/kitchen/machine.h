#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "level/kitchen/alias.h"
#include "level/kitchen/cd_box.h"
#include "level/kitchen/machine_info.h"
#include "level/numbers/dishes.h"

namespace brisolet {

class Sound;

/// One copy of a kitchen machine, and all that it does by itself. What a tap does is up to
/// `GameLevel::MachinePressed`.
class Machine final : public Tracked {
public:
    enum class ECookingState {
        NONE,
        COOKING,
        COOKINGFINISH,
        OVERCOOK,  ///< finished, and on its way to burning
        COOKBURNT,
        COOKINGWAIT2,  ///< waits for a tap to flip
        COOKING2,
        COOKINGWAITADD,  ///< waits for an ingredient
    };
    /// The foods that cook together. Without a list it is the row's `CookingFood` alone.
    using FoodList = std::optional<std::vector<int>>;

    /// The values of a row's `Type2`: what follows the first cooking phase.
    static constexpr int kFinishesAtOnce = 0, kNeedsFlip = 1, kNeedsIngredient = 2;
    /// Two releases closer than this, in real seconds, are a double tap.
    static constexpr double kDoubleTapGap = 0.3;

    explicit Machine(MachineInfo& info) : mMachineInfo(info) {}

    bool mUnlock = true;  ///< the player owns it
    bool mActive = true;  ///< its upgrade level provides this copy
    int Idx = 0;          ///< among the copies of its id
    MachineInfo& mMachineInfo;
    /// Never null in a machine that a level has registered.
    const RegionMachineBase* mMachineBase = nullptr;
    int mMachineLv = -1;
    const RegionUpgradeBase* mUpgradeBase = nullptr;  ///< null unless it is owned
    Alias mFoodAlias;
    ECookingState mCookingState = ECookingState::NONE;
    FoodList mCookingFoods;
    /// Set only while a tap that may throw food away is being routed.
    bool mDoublePress = false;

    int MachineId() const { return mMachineInfo.MachineId; }
    int Num() const { return mMachineInfo.Num; }
    bool IsForceCook() const { return mMachineInfo.IsForceCook; }
    ERegionMachineBaseType Type() const { return mMachineBase->Type; }
    Object& GetObject() const { return mMachineInfo.GetObject(); }
    Vec3 Position() const { return GetObject().Position(); }

    // Set-up and touch (machine.cpp)

    void Init();
    void OnStart();
    void SetUnlock(bool unlock);
    void SetActive(bool active);
    void SetView(bool shown) { GetObject().SetActive(shown); }
    bool CheckCanUse() const { return mUnlock && mActive; }

    void OnPressed(bool press);
    void PressedAnimate(bool press);
    void ResetDoublePress();

    // Ready food (machine.cpp)

    bool CheckHaveFoodReady(int foodId) const { return mFoodAlias.HaveFoodReady(foodId); }
    bool CheckCanJoinFoodReady(int foodId) const { return mFoodAlias.CanJoinFoodReady(foodId); }
    /// It works, has a piece for that food and doesn't hold it yet.
    bool CanTake(int foodId) const;
    int GetReadyFoodSize() const { return mFoodAlias.GetReadyFoodSize(); }
    std::vector<int> GetReadyFoodList() const { return mFoodAlias.GetReadyFoodList(); }
    void AddFoodReady(int foodId) { AddFoodReady({&foodId, 1}); }
    void AddFoodReady(std::span<const int> foodIds);
    /// With that food added, the ready ones make one of the dishes.
    bool CheckAliasBase(int foodId, DishSpan dishes) const;
    /// The index of the first dish that the ready foods make, or -1.
    int CheckAliasBase(DishSpan dishes) const;
    void ShowWithAliasBase(const RegionAliasBase& dish) { mFoodAlias.ShowWithAliasBase(dish); }

    /// It is in a double tap, and holds enough to be thrown away.
    bool IsBeingDropped() const;
    void RmoveFoodReady() { mFoodAlias.ResetActive(false); }
    /// The same, after which a machine that presses itself does so.
    void ResetActiveFood();
    /// The same, into the bin.
    void DropFoodReady();

    // Cooking (cooking.cpp)

    bool CheckCanCook() const { return mCookingState == ECookingState::NONE; }
    /// Working and idle.
    bool IsFree() const { return CheckCanUse() && CheckCanCook(); }
    /// Cooked and not burnt.
    bool IsDone() const {
        return mCookingState == ECookingState::COOKINGFINISH || mCookingState == ECookingState::OVERCOOK;
    }
    int GetCookingFoodId() const { return mMachineBase->CookingFood; }
    bool HaveCookingFood(int foodId) const;

    void StartCooking(FoodList foods = {});
    void StartCooking2();
    void AddCookingFoods(int foodId);
    /// Adds it only to a list of foods, and only if that makes one of the dishes.
    bool AddUpdateCookingFoods(int foodId, DishSpan dishes);
    /// Empty and idle again.
    void OnFinishUse();
    void CookBurntDrop();
    void PauseCookTime();
    void ResumeCookTime();
    void UseItemDoNotCooking();
    void UseItemDoNotOverCook();

    /// Whether a cooker with a `FryMachineList` feeds the rows of that list: all, or the one that lacks most.
    static bool FeedsEveryRow(int machineId);
    static bool FeedsEmptiestRow(int machineId);

private:
    using PhaseEnd = void (Machine::*)();

    bool IsRepeatedRelease();

    void RunPhase(FoodInfo::EFoodState twinLook, PhaseEnd end);
    void RunTimer(const std::string& id, CDBox::EStyle style, float seconds, PhaseEnd end);
    void FirstCookingFinishStateCheck();
    void CookingWait2() { WaitFor(ECookingState::COOKINGWAIT2, CDBox::EStyle::Flip); }
    void CookingWaitAdd() { WaitFor(ECookingState::COOKINGWAITADD, CDBox::EStyle::Add); }
    void WaitFor(ECookingState state, CDBox::EStyle sign);
    void CookingFinish();
    void StartOverCook();
    void CookBurnt();
    void HandFoodOn();
    void FeedRows();
    void Deliver(const RegionMachineBase& from);

    void ShowCookingFoods(FoodInfo::EFoodState state);
    void StopWorking();
    void HideBar();
    /// The copy that only mirrors this one, if it has a look to do so with.
    Machine* Twin() const;
    std::string CookingTimerId() const;
    std::string OverCookTimerId() const;

    float mDefaultScale = 1;
    bool mInitialized = false;
    std::vector<Handle<MachineLvInfo>> mMachineLvInfoList;
    Handle<MachineLvInfo> mMachineLvInfo;
    Tween mBounce;
    double mPressTime1 = 0;  ///< the last release
    double mPressTime2 = 0;  ///< this one
    double mPressTime3 = 0;  ///< the first of the last quick pair
    std::shared_ptr<const Sound> mAudioPress;
    std::shared_ptr<const Sound> mAudioUse;
    std::shared_ptr<const Sound> mAudioFinish;
};

using MachineCopies = std::span<const Handle<Machine>>;

/// The first of the copies that passes the test, or null.
Machine* FirstCopy(auto&& copies, auto&& test) {
    for (const Handle<Machine>& copy : copies) {
        if (std::invoke(test, *copy)) return &*copy;
    }
    return nullptr;
}

}  // namespace brisolet
