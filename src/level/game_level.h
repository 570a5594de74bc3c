#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/codec/containers.h"
#include "level/customers/alias_box.h"
#include "level/customers/customer.h"
#include "level/customers/customer_pos_info.h"
#include "level/kitchen/machine.h"
#include "level/numbers/level_numbers.h"
#include "level/numbers/scoring.h"
#include "level/touch_manager.h"
#include "shell/loading/base_level.h"

namespace brisolet {

class Animator;
class Sound;

/// The driver of a restaurant level. Times are milliseconds of the level clock.
class GameLevel final : public BaseLevel, public Menu, public LevelNumbers {
public:
    static constexpr int kSeats = 4;
    static constexpr int COMBO_TIME = 2000;
    static constexpr auto COMBO_LEVEL = kComboGold;
    static constexpr int SORTINGLAYER_WAIT = 4;
    static constexpr int DEFAULT_LIKECOST = 10, DEFAULT_DISHCOST = 10;
    static constexpr int CHECK_TIP_ARROW_SHOW_TIME = 5000;

    static inline Handle<GameLevel> Instance;

    bool testNoDead = false;
    /// The level is over, or stopped until a rescue is decided.
    bool mDead = false;
    const RegionBase* mRegionBase = nullptr;
    int mCountLevel = 0;           ///< the chapter's passed levels
    int mAddPercentFoodId = 0;     ///< made by a cooker whose first upgrade is overdue; it is ordered more often
    int mAddPercentFoodIdLv3 = 0;  ///< the same for a later upgrade; patience is at its shortest

    // The kitchen
    std::array<Handle<MachineInfo>, TouchManager::MAX_FINGERS> mPressedMachineInfo;
    RecordMap<std::vector<Handle<Machine>>> mMachineInfoList;  ///< the copies of each machine id
    RecordMap<Handle<Machine>> mMachineInfoOnlyAnimatorList;
    std::vector<Handle<Machine>> mMachineInfoOnlyShowList;
    DishList mRegionAliasBaseList;
    RecordMap<Handle<Object>> mAliasGameObjectList;  ///< a picture of each dish that can be made
    Handle<Object> mAliasGameObjectListFather;
    RecordMap<int> mAliasBaseSaleGoldList;
    Handle<Animator> mLaJiTongAnimator;  ///< the bin
    float mCheckTipArrowShowCount = 0;   ///< the last hint, or tap that did something

    // Seats and customers
    std::array<Handle<CustomerPosInfo>, kSeats> mCustomerPosList;
    std::array<int, kSeats> mCustomerPosUseStateList{};  ///< 1 while taken
    std::array<Handle<AliasBox>, kSeats> mAliasBoxList;
    std::array<float, kSeats> mCustomerPosLeaveTimeList{};  ///< when a freed seat opens again
    int mSortingLayerMove = 0;
    std::vector<Customer> mCustomerList;  ///< in order of arrival
    int mCustomerSpawnIdx = 0;            ///< the next to come
    float mSpawnTimeLast = 0;             ///< the last arrival; in a timed level, where the schedule counts from

    // The score
    int mTargetValue = 0;
    int mTargetValueMax = 10;
    int mComboCount = 0;
    float mComboTime = 0;  ///< of the chain's last serve
    bool mCombo5 = false;  ///< a chain was completed, and the HUD has not shown that yet
    int mTotalSaleGold = 0;
    int mTotalDishs = 0;
    int mTotalLikes = 0;
    int mTotalComboGold = 0;
    int mTotalServCustomer = 0;
    bool mHaveBurntAnything = false;
    bool mHaveUseGarbage = false;
    bool mHaveCutomerAngry = false;
    std::optional<std::vector<int>> listHuoDongNow;  ///< the running events, once events are unlocked
    int mHuoDongViewId = 0;                          ///< the one whose counter is shown

    // Sounds
    using Clip = std::shared_ptr<const Sound>;
    std::array<Clip, kChainLength> auidoClipDoReMi;
    Clip auidoClipDie, auidoClipDoor, auidoClipBg, auidoClipStart;
    Clip auidoClip_garbage, auidoClip_overcook, auidoClip_gotmoney, auidoClip_newMachine, auidoClip_getDianZan;
    Clip auidoClip_amazing, auidoClip_awsome, auidoClip_great;

    // Life and the frame (game_level.cpp)

    /// This level's row.
    const LevelSetup& Level() const { return *mLevel; }
    void OnAwake() override;
    void OnLoadingFinished() override;
    void OnStart() override { CallReset(); }
    void OnUpdate() override;
    void OnFight() override;
    void OnExit() override;
    void CallReset();
    void start();
    void Dead(int id);

    // Set-up (set_up.cpp, kitchen/kitchen_set_up.cpp)

    /// A fault in the scene's data is logged, and the level then never starts.
    void Init();
    void InitLevel();
    /// Deals new orders to all customers.
    void InitCustomerNeedList();
    Routine reset();

    // The kitchen (kitchen/kitchen.cpp, kitchen/tap_routing.cpp, kitchen/hint_arrow.cpp)

    /// By `Machine::Idx`; empty when the level has no such machine.
    MachineCopies GetMachineFromScene(int machineId) const;
    /// Null when there is no such copy.
    Machine* GetMachineCopy(int machineId, int idx) const;
    Machine* GetMachineOnlyAnimatorFromScene(int machineId) const;
    Object* GetAliasGameObjectFromList(int dishId) const;
    /// A copy of the dish's picture under a UI object; null, and logged, when it has none.
    Object* AddDishPicture(Object& parent, const RegionAliasBase& dish) const;
    void ForEachMachine(auto&& action) const {
        for (const auto& [id, copies] : mMachineInfoList) {
            for (const auto& copy : copies) std::invoke(action, *copy);
        }
    }
    void AllMachinePause();
    void AllMachineResume();
    void CheckAutoPressMachine();
    int CheckCanUse(const Machine& machine, int startIdx) const;
    void OnCookBurnt(Machine& machine);
    void OnDropGarbage(Machine& machine);
    void OpenLaJiTong();
    /// Does what a tap on that machine means just now; false if that is nothing.
    bool MachinePressed(Machine& machine, bool autoPress);
    void CheckTipArrowView();

    // Serving and the score (customers/serving.cpp)

    /// True when the dish went to a customer or, if that is allowed, into the bin.
    bool SendFoodToCustomer(Machine& machine, bool doublePressDrop);
    void AliasBoxReceiveFood(int boxIdx, int foodIdx);
    /// Also remembers the price.
    int ComputerAliasBaseSaleGold(const RegionAliasBase& dish);
    int GetAliasBaseSaleGold(const RegionAliasBase& dish) const;
    static int ComputerAliasBaseSaleGoldNextLv(const RegionAliasBase& dish);
    static int ComputerAliasBaseSaleGoldMaxLevel(const RegionAliasBase& dish);
    static int ComputerAliasBaseSaleGoldTuiJianLevel(const RegionAliasBase& dish, int countLevel);
    void AddTotalSaleGold(int gold);
    void AddTotalDishs();
    void AddFee(int fee);
    void AddTotalLikes();
    void AddTotalServCustomer();
    /// `count` serves came before this one in its chain.
    void AddComboGold(int count);

    // Seats (customers/seats.cpp)

    void SpawnCustomerCheck();
    void UpdateCostomer();
    /// Both answer whether a customer was sent.
    bool SpawnCustomerOnce(bool immediatly);
    bool SpawnCustomerPos(int freePos);
    /// -1 when all are taken.
    int SpawnCustomerGetFreePos() const;
    void ActiveAliasBox(int seat);
    /// Frees the seat. The caller sends the customer away.
    void AliasBoxReset(int boxIdx, bool checkGameOver);
    void AllCustomerLeave();
    void ResetAllCustomer();
    /// True when that stops the level, and the customer is to stay.
    bool OnCustomerAliasBoxTimeOut(const AliasBox& box);

    // The end (level_end.cpp)

    bool IsTimed() const { return mLevel->Timer >= 1; }
    /// What is left of a timed level; negative once it is over.
    int GetLeaveTimeCount() const;
    void GameOverByTimeOut();
    void CheckGameOverByCutomerLeave();
    void GameOverByCustomerLess();
    void WinSave();
    void FailSave();

    // Items (items/items.cpp) and rescues (items/rescues.cpp)

    /// The lollipop and the freeze. Each flies from `pos`, in the UI's world, and is kept if nobody needs it.
    void UseItem1(Vec3 pos);
    void UseItem2(Vec3 pos);
    void AllMachineDoNotCooking() { ForEachMachine(&Machine::UseItemDoNotCooking); }
    void AllMachineDoNotOverCook() { ForEachMachine(&Machine::UseItemDoNotOverCook); }
    /// Offers a rescue item, under a title that is localized already.
    void ShowItemUseMessage(int itemId, std::string_view title);
    void Add30Time();
    void Add3Customer();
    void Relive();

private:
    void CheckEnd();
    void UpdateComboWindow();
    void UpdateTouches();
    /// Brings the HUD's combo bar up to date, with so many pips.
    void ShowCombo(int pips) const;

    void FindSeats();
    void RegisterMachines(const Object& sceneRoot);
    void RegisterMachine(Machine& machine);
    void ApplyUpgradeLevels();
    void MakeDishPictures();
    void PickRecommendedFoods();
    void MakeMenu();
    void MakeOrderBoxes();
    void MakeCustomers();
    void PickEvent();
    void LoadSounds();
    void DressDishPictures();
    void HideSharedCookers();
    void GreetNewMachines();
    void StartTutorial();

    /// Stops the level if it is played under that rule; false if it goes on or was stopped already.
    bool BreakRule(ELevelSetupLimitType rule, Vec3 where);
    void CountUsefulTap();
    void FlyDish(const Machine& from, AliasBox& box, int foodIdx);
    void PlaySeatEffects(int seat, bool orderComplete);
    void StepCombo();
    void SetTargetValue(int value);
    void ShowTarget() const;
    void ShowEventCount(int eventId) const;
    /// What this level has added to an event that counts during play.
    int EventCount(int eventId) const;
    bool SendCustomer(int seat, bool immediatly);

    void DecideEnd(int rescueItemId, std::string_view title);
    /// What the level pays, combos aside.
    int TargetGold() const;
    void PayOut(int gold);
    void CountWin();
    bool IsEventRunning(int eventId) const;
    int PlayedSeconds() const { return static_cast<int>(LevelTime() / 1000); }

    void Freeze(AliasBox& box, Vec3 from);
    void UseRescue(int itemId);
    void BuyRescue(int itemId);
    void RescueByVideo(int itemId);
    void Rescue(int itemId);
    void GiveUp();
    void Lose();
    void ClearCombo();

    const LevelSetup* mLevel = nullptr;
    bool mIsBuilt = false;
};

}  // namespace brisolet
