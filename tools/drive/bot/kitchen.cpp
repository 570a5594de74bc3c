// Reading the kitchen from the level.

#include "drive/bot/kitchen.h"

#include "data/tables.h"
#include "drive/command.h"
#include "engine/scene/box_collider.h"
#include "shell/scene_helper.h"

namespace brisolet::drive::bot {
namespace {

// Stands for no time limit, while sums and comparisons with it still work.
constexpr float kForever = 1e6f;
/// The closing sign swings in about this long before the end.
constexpr float kLastArrival = 4.5f;

// The cast comes before the division, so 1500 gives 1.5 and not 1.
float Seconds(auto milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

}  // namespace

Kitchen::Kitchen(const GameLevel& level) : FullPatience(Seconds(level.mWaitTime)), mLevel(level) {
    for (const RegionAliasBase* dish : level.mRegionAliasBaseList) {
        // Every dish is learned, but only those with an object in the level go on the menu.
        mRecipes.push_back(Learn(RecipeOf(*dish)));
        if (level.GetAliasGameObjectFromList(dish->ID)) Menu.push_back(mRecipes.back());
    }
    level.ForEachMachine([this](Machine& copy) {
        // The index is taken before `AddStation` appends, and both ask `CheckCanUse`, so it is
        // that of the station about to be added. Twins and machines for show, added below, are
        // left out of `mCopies`.
        if (copy.CheckCanUse()) mCopies[copy.MachineId()].push_back(static_cast<int>(Stations.size()));
        AddStation(copy);
    });
    for (const auto& [id, twin] : level.mMachineInfoOnlyAnimatorList) AddStation(*twin);
    for (const auto& forShow : level.mMachineInfoOnlyShowList) AddStation(*forShow);
    // A second pass, because foods and copies are complete only once all stations have been added.
    for (Station& station : Stations) {
        station.Own = FoodOf(station.Row->ID);
        station.Copies = CopiesOf(station.Row->ID);
        station.NextCopies = CopiesOf(station.Row->NextId);
    }
}

void Kitchen::AddStation(Machine& machine) {
    if (!machine.CheckCanUse()) return;
    const RegionMachineBase& row = *machine.mMachineBase;
    // This reference into the vector holds as long as nothing else is appended before the function
    // ends.
    Station& station = Stations.emplace_back();
    station.Real = machine;
    station.Row = &row;
    station.NextRow = RegionMachineBaseManager::Instance().GetItem(row.NextId);
    station.Idx = machine.Idx;
    station.IsTwin = station.IsCooker() && machine.Num() < 0;
    station.IsForceCook = machine.IsForceCook();
    // A cooker that shares its place is hidden only while it is idle.
    station.CanBeTapped =
        machine.GetObject().Get<BoxCollider>() && (machine.GetObject().IsActive() || station.IsCooker());
    if (row.CookingFood > 0) station.Product = Learn({&row.CookingFood, 1});
    for (const auto& piece : machine.mFoodAlias.SceneFoods()) {
        if (piece->State() != FoodInfo::EFoodState::READY) continue;
        const Foods food = Learn(std::array{piece->FoodId()});
        station.Shows |= food;
        if (piece->AcitveForever()) station.Permanent |= food;
    }
    // Quick cooking leaves the time at 0. Likewise `BurnSeconds` stays 0, meaning never, when
    // overcooking is off or the table has a value below 1.
    if (machine.mUpgradeBase && !SceneHelper::IsQuickCookInForce())
        station.CookSeconds = Seconds(machine.mUpgradeBase->Time);
    if (!SceneHelper::IsNoOverCookInForce()) station.BurnSeconds = Seconds(std::max(row.OverCook, 0));
}

// Bits are given out in the order of learning: the first food is 1, the third 4. A 65th would
// shift past the width of `Foods`, hence the throw.
Foods Kitchen::Learn(std::span<const int> ids) {
    for (const int id : ids) {
        if (mFoods.contains(id)) continue;
        if (mFoods.size() == std::numeric_limits<Foods>::digits) throw CommandError("too many foods for the bot");
        mFoods.emplace(id, Foods{1} << mFoods.size());
    }
    return FoodsOf(ids);
}

Foods Kitchen::FoodOf(int id) const {
    const auto found = mFoods.find(id);
    return found != mFoods.end() ? found->second : 0;
}

Foods Kitchen::FoodsOf(std::span<const int> ids) const {
    Foods foods = 0;
    for (const int id : ids) foods |= FoodOf(id);
    return foods;
}

// Callers get a reference, so an unknown machine needs an empty list that outlives the call.
const std::vector<int>& Kitchen::CopiesOf(int machineId) const {
    static const std::vector<int> none;
    const auto found = mCopies.find(machineId);
    return found != mCopies.end() ? found->second : none;
}

Situation Kitchen::Empty() const {
    Situation empty{.TimeLeft = kForever};
    for (const Station& station : Stations) empty.Spots.push_back({.Ready = station.Permanent});
    return empty;
}

Spot Kitchen::Look(const Station& station) const {
    const Machine& machine = *station.Real;
    // A twin counts as an empty spot, whatever its machine is doing.
    if (station.IsTwin) return {};
    Spot spot{.Ready = FoodsOf(machine.mFoodAlias.GetReadyFoodList()), .State = machine.mCookingState};
    if (machine.mCookingFoods && spot.State != Phase::NONE) spot.Cooking = FoodsOf(*machine.mCookingFoods);
    const Handle<CDBox> dial = machine.mMachineInfo.CdBox;
    // The dial fills from 0 to 1. At 0.25 with 8 seconds of cooking, 0.75 * 8 = 6 are left;
    // without a dial the whole time is assumed.
    const float left = dial ? 1 - dial->GetSliderValue() : 1;
    if (spot.IsCooking()) spot.Timer = left * station.CookSeconds;
    if (spot.State == Phase::OVERCOOK) spot.Timer = left * station.BurnSeconds;
    return spot;
}

Situation Kitchen::Observe() const {
    Situation now;
    for (const Station& station : Stations) now.Spots.push_back(Look(station));

    bool hasFreeSeat = false, isAnyoneOnTheWay = false;
    for (int seat = 0; seat < GameLevel::kSeats; ++seat) {
        const AliasBox& bubble = *mLevel.mAliasBoxList[seat];
        Guest& guest = now.Guests[seat];
        // Places beyond the end of the order keep their 0, which `IsWaiting` relies on.
        std::ranges::transform(bubble.ShownOrder(), guest.Wants.begin(),
                               [this](auto* dish) { return FoodsOf(RecipeOf(*dish)); });
        // A bar that stands still is about to rise.
        const float bar = std::min(bubble.GetSliderValue() + (bubble.IsPauseTimeCD() ? 1.0f / 3 : 0), 1.0f);
        // A paused bar at 0.5 counts as 0.5 + 1/3, about 0.83, and one at 0.9 is capped at 1.
        guest.Patience = bar * FullPatience;
        hasFreeSeat |= !guest.IsWaiting();
        // A customer is linked to the seat, but the bubble does not show yet.
        isAnyoneOnTheWay |= !bubble.isActive() && bubble.GetLinkCustomer();
    }

    now.Chain = mLevel.mComboCount;
    // Falls below 0 once the time for the next combo has run out.
    now.ChainLeft = Seconds(mLevel.mComboTime + GameLevel::COMBO_TIME - mLevel.LevelTime());
    now.TimeLeft = mLevel.IsTimed() ? Seconds(mLevel.GetLeaveTimeCount()) : kForever;
    const bool isOpen =
        mLevel.IsTimed() ? now.TimeLeft > kLastArrival : mLevel.mCustomerSpawnIdx < mLevel.mCustomerTotalNumber;
    // With 4 seconds left in a timed level a free seat raises no more hope, but somebody already
    // on the way still does.
    now.ExpectsGuests = isAnyoneOnTheWay || (hasFreeSeat && isOpen);
    return now;
}

}  // namespace brisolet::drive::bot
