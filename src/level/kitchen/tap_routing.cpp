/*
 * Decides what a tap on a machine does. MachinePressed builds a Tap for it, and Route picks a path
 * by the row's type: a source serves or starts cooking, a plate serves or passes on, a topping
 * joins other food, and a cooker starts, flips or gives up its food. The targets are mostly sought
 * among the copies of the row's NextId. The answer tells whether the tap did something, and
 * CountUsefulTap runs only if it did.
 */
#include <ranges>

#include "data/tables.h"
#include "level/game_level.h"
#include "shell/main_script.h"

namespace brisolet {
namespace {

using enum ERegionMachineBaseType;
using enum Machine::ECookingState;

constexpr Ticks kFirstMinutes = 3 * kTicksPerMinute;

/// One tap on one machine. Every step answers whether it did something.
class Tap {
public:
    Tap(GameLevel& level, Machine& tapped)
        : mLevel(level),
          mTapped(&tapped),
          mRow(*tapped.mMachineBase),
          mNext(RegionMachineBaseManager::Instance().GetItem(mRow.NextId)),
          mNextCopies(level.GetMachineFromScene(mRow.NextId)) {}

    bool Route(bool autoPress) {
        switch (mRow.Type) {
            case FOOD: return OnSource(autoPress);
            case PLATE: return OnPlate();
            case ADD: return OnTopping();
            case FRY: return OnCooker();
            default: return false;
        }
    }

private:
    // A food source

    bool OnSource(bool autoPress) {
        if (!mTapped->CheckCanUse()) return false;
        // A self-press acts on the very copy that made it.
        if (!autoPress) TurnToLastHolding(mRow.ID);
        if (mTapped->CheckHaveFoodReady(mRow.ID) && !mTapped->IsForceCook()) {
            // Ready food ends the tap here even when nobody takes it, so the source doesn't start
            // a cooker as well.
            return mLevel.SendFoodToCustomer(*mTapped, true) || SetAside();
        }
        if (!IsNext(FRY)) return false;
        if (!mNext->FryMachineList.empty()) return CookOnSharedSpot();
        // Copy 2 of this source feeds only copy 2 of the cooker. Start refuses if that one is
        // missing or busy.
        if (mRow.IdxOneToOne >= 1) return Start(mLevel.GetMachineCopy(mRow.NextId, mTapped->Idx));
        return mTapped->IsForceCook() ? CookReadyFoods() : Start(FirstCopy(mNextCopies, &Machine::IsFree));
    }

    /// Moves a dish that nobody wants yet to an empty plate.
    bool SetAside() {
        // DropNum 0 counts as 1, so an empty source has nothing to set aside.
        if (!IsNext(PLATE) || mTapped->GetReadyFoodSize() < std::max(mRow.DropNum, 1)) return false;
        Machine* plate =
            FirstCopy(mNextCopies, [](Machine& copy) { return copy.CheckCanUse() && copy.GetReadyFoodSize() == 0; });
        if (!plate) return false;
        plate->AddFoodReady(mTapped->GetReadyFoodList());
        mTapped->RmoveFoodReady();
        return true;
    }

    /// Several kinds of cooker stand in the same places, and the one in use is shown.
    bool CookOnSharedSpot() {
        for (const auto& cooker : mNextCopies) {
            const auto isFree = [&](int id) {
                const Machine* sharer = mLevel.GetMachineCopy(id, cooker->Idx);
                return sharer && sharer->IsFree();
            };
            // A place counts only if all the cookers that share it are free, and a cooker without
            // a copy at that index counts as busy. Take a list of 5 and 6 with 6 as the next
            // machine: if 5 is cooking at place 0, the tap goes on to place 1, where 5 is hidden
            // and 6 is shown.
            if (!std::ranges::all_of(mNext->FryMachineList, isFree)) continue;
            for (const int id : mNext->FryMachineList) mLevel.GetMachineCopy(id, cooker->Idx)->SetView(id == mNext->ID);
            cooker->StartCooking();
            return true;
        }
        return false;
    }

    bool CookReadyFoods() {
        const int count = mTapped->GetReadyFoodSize();
        Machine* cooker = FirstCopy(mNextCopies, &Machine::IsFree);
        if (!cooker || count == 0 || (count == 1 && mRow.DropNum != 0)) return false;
        const int usual = cooker->GetCookingFoodId();
        // Two or more foods cook together if the cooker has no usual food or if its usual one is
        // among them. Otherwise StartCooking gets no list and cooks the usual food alone.
        const bool cooksAll = count >= 2 && (usual == 0 || mTapped->CheckHaveFoodReady(usual));
        cooker->StartCooking(cooksAll ? Machine::FoodList(mTapped->GetReadyFoodList()) : std::nullopt);
        // Emptying comes last because the list above is read from the source, and a source that
        // presses itself acts again at once.
        mTapped->ResetActiveFood();
        return true;
    }

    // A plate

    bool OnPlate() {
        if (!mTapped->CheckCanUse()) return false;
        TurnToLastHolding(mRow.CookingFood);
        if (mTapped->GetReadyFoodSize() == 0) return false;
        // A plate that leads nowhere ends here. One with a next machine passes on its CookingFood,
        // and a double tap bins the contents when nothing beyond can take it.
        if (mRow.NextId == 0) return mLevel.SendFoodToCustomer(*mTapped, true);
        if (!mTapped->CheckHaveFoodReady(mRow.CookingFood)) return false;
        if (PassOn(FirstFitting(mNextCopies, mRow.CookingFood), mRow.CookingFood)) return true;
        if (!mTapped->IsBeingDropped()) return false;
        mTapped->DropFoodReady();
        return true;
    }

    // A topping

    bool OnTopping() {
        TurnToLastHolding(mRow.ID);
        // A next cooker with a usual food must be waiting for an ingredient. One without takes the
        // topping into the list of foods that it has.
        if (IsNext(FRY)) return mNext->CookingFood != 0 ? AddToWaitingCooker() : AddToCookedFoods();
        // CookingFood is used as a machine id here: a topping that isn't ready starts the first
        // free copy of that machine.
        if (!mTapped->CheckHaveFoodReady(mRow.ID)) return mRow.CookingFood >= 1 && StartAnyOf(mRow.CookingFood);
        const auto candidates = mRow.FryMachineList.empty() ? std::span(&mRow.ID, 1) : std::span(mRow.FryMachineList);
        for (const auto& plate : mNextCopies) {
            for (const int food : candidates) {
                // Plates are tried before foods. With candidates 21 and 22, a plate 0 that fits
                // only 22 gets it, even if plate 1 could take 21.
                if (Fits(*plate, food)) return PassOn(&*plate, food);
            }
        }
        return false;
    }

    bool AddToWaitingCooker() {
        Log::Info("111");
        Machine* cooker = FirstCopy(mNextCopies, [this](Machine& copy) {
            Log::Info("222");
            return copy.CheckCanUse() && copy.mCookingState == COOKINGWAITADD && !copy.HaveCookingFood(mRow.ID);
        });
        if (!cooker) return false;
        Log::Info("333");
        mTapped->RmoveFoodReady();
        cooker->AddCookingFoods(mRow.ID);
        cooker->StartCooking2();
        return true;
    }

    bool AddToCookedFoods() {
        for (const auto& cooker : mNextCopies) {
            // AddUpdateCookingFoods both tests and adds, so the first cooker to accept already has
            // the food and the search must stop there.
            if (!cooker->CheckCanUse() || !cooker->AddUpdateCookingFoods(mRow.ID, mLevel.mRegionAliasBaseList))
                continue;
            mTapped->RmoveFoodReady();
            return true;
        }
        return false;
    }

    // A cooker

    bool OnCooker() {
        switch (mTapped->mCookingState) {
            // A negative Num marks a cooker that doesn't cook for itself, so its tap goes to the
            // first free copy with Num 0 or more.
            case NONE: return mRow.PressCook >= 1 && (mTapped->Num() < 0 ? StartAnyOf(mRow.ID) : Start(mTapped));
            case COOKINGWAIT2: mTapped->StartCooking2(); return true;
            case COOKBURNT:
                if (!mTapped->mDoublePress) return false;
                mTapped->CookBurntDrop();
                return true;
            case COOKINGFINISH:
            case OVERCOOK:
                // The cooker is emptied only after this has succeeded, so a tap that finds no
                // target leaves the food where it is.
                if (!TakeCookedFood()) return false;
                mTapped->OnFinishUse();
                return true;
            default: return false;
        }
    }

    bool TakeCookedFood() {
        if (!mNext) return mLevel.SendFoodToCustomer(*mTapped, true);
        if (IsNext(FRY)) return Start(FirstCopy(mNextCopies, &Machine::IsFree));
        if (IsNext(PLATE)) return TakeToPlate();
        const int food = mRow.CookingFood;
        if (mRow.LinkFoodNum >= 1) {
            for (const auto& copy : mNextCopies) {
                // Each place that lacks the food gets a portion from the one cooking. The answer
                // below is true whatever they took, so OnCooker frees the cooker.
                if (copy->CanTake(food)) copy->AddFoodReady(food);
            }
            return true;
        }
        if (food != 0) return PutCookedFoodsOn(FirstFitting(mNextCopies, food), true);
        // A cooker without a usual food looks only for room, here fewer than two ready foods, and
        // not for a dish that would result.
        const auto hasRoom = [](Machine& copy) { return copy.CheckCanUse() && copy.GetReadyFoodSize() < 2; };
        return PutCookedFoodsOn(FirstCopy(mNextCopies, hasRoom), false);
    }

    bool TakeToPlate() {
        if (mNext->NextId == 0 && mLevel.SendFoodToCustomer(*mTapped, true)) return true;
        Machine* plate = FirstCopy(mNextCopies, [this](Machine& copy) { return copy.CanTake(mRow.CookingFood); });
        if (plate) return PutCookedFoodsOn(plate, false);
        // Every plate is full, so the food goes straight to where they would pass it.
        Machine* beyond = FirstFitting(mLevel.GetMachineFromScene(mNext->NextId), mNext->CookingFood);
        // What arrives is the plate's CookingFood, just as OnPlate would have passed it on, and
        // not the cooker's.
        if (beyond) beyond->AddFoodReady(mNext->CookingFood);
        return beyond != nullptr;
    }

    bool PutCookedFoodsOn(Machine* target, bool logged) const {
        if (!target) return false;
        if (!mTapped->mCookingFoods) {
            target->AddFoodReady(mRow.CookingFood);
            return true;
        }
        for (const int food : *mTapped->mCookingFoods) {
            // The test is repeated for each food because the one before it changes the target:
            // from a list of 4, 4 and 7, the 4 is added once. Foods that can't be taken are left
            // out, and the answer is still true.
            if (!target->CanTake(food)) continue;
            if (logged) Log::Info("machine.GetCookingFoodId()={} fd={}", mRow.CookingFood, food);
            target->AddFoodReady(food);
        }
        return true;
    }

    // Shared steps

    bool IsNext(ERegionMachineBaseType type) const { return mNext && mNext->Type == type; }

    /// Where dishes leave in order, a tap on any copy means the last one that has the food.
    void TurnToLastHolding(int food) {
        if (mRow.SaleOneByOne < 1) return;
        const auto holds = [food](Machine& copy) { return copy.CheckCanUse() && copy.CheckHaveFoodReady(food); };
        // If copies 0 and 1 of three hold the food, a tap on any of them acts on copy 1. If none
        // holds it, the tapped copy stays. mRow fits either way, since copies of one id share a
        // row.
        if (Machine* last = FirstCopy(mLevel.GetMachineFromScene(mRow.ID) | std::views::reverse, holds)) mTapped = last;
    }

    bool Fits(const Machine& plate, int food) const {
        return plate.CanTake(food) && plate.CheckAliasBase(food, mLevel.mRegionAliasBaseList);
    }
    Machine* FirstFitting(MachineCopies plates, int food) const {
        return FirstCopy(plates, [&](Machine& plate) { return Fits(plate, food); });
    }

    bool PassOn(Machine* plate, int food) {
        if (!plate) return false;
        // The tapped machine loses all its ready food, while the plate gains only the one that was
        // passed.
        mTapped->RmoveFoodReady();
        plate->AddFoodReady(food);
        return true;
    }

    static bool Start(Machine* cooker) {
        // The test for a free cooker is made here, so callers may hand over null or a busy copy.
        if (!cooker || !cooker->IsFree()) return false;
        cooker->StartCooking();
        return true;
    }
    bool StartAnyOf(int machineId) const {
        const auto canStart = [](Machine& copy) { return copy.Num() >= 0 && copy.IsFree(); };
        return Start(FirstCopy(mLevel.GetMachineFromScene(machineId), canStart));
    }

    GameLevel& mLevel;
    Machine* mTapped;
    // Members are initialized in the order of declaration, and mNext and mNextCopies are looked up
    // through mRow, so it has to stay above them.
    const RegionMachineBase& mRow;
    const RegionMachineBase* mNext;
    MachineCopies mNextCopies;
};

}  // namespace

bool GameLevel::MachinePressed(Machine& machine, bool autoPress) {
    // The null test must come first, since Tap binds a reference to the row. Self-presses that do
    // something count as useful too.
    if (!machine.mMachineBase || !Tap(*this, machine).Route(autoPress)) return false;
    CountUsefulTap();
    return true;
}

void GameLevel::CountUsefulTap() {
    mCheckTipArrowShowCount = LevelTime();
    // Outside the first three minutes the counter stands still. Within them, each report carries
    // the total including this tap.
    if (!MainScript::mNeedCheckFirst_3min_click || Now() - MainScript::mStartGameTime >= kFirstMinutes) return;
    MainScript::SendPlixaState("login", "first_3min_click", {{"click_num", ++MainScript::mFirst_3min_click}});
}

}  // namespace brisolet
