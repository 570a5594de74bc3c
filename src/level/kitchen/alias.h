#pragma once

#include <span>
#include <vector>

#include "data/tables/level_rows.h"
#include "level/kitchen/food.h"

namespace brisolet {

/// A machine's food set: which of its pieces show, and which foods are ready on it.
class Alias {
public:
    void AddSceneFood(Food& food) { mSceneFoodList.emplace_back(food); }
    const std::vector<Handle<Food>>& SceneFoods() const { return mSceneFoodList; }

    /// Empties the set. Unless `all`, the permanent pieces stay, and are ready again.
    void ResetActive(bool all);
    /// Both show those foods in that state and nothing else; READY ones become ready.
    void ActiveFood(int foodId, FoodInfo::EFoodState state) { ActiveFoodWithList({&foodId, 1}, state); }
    void ActiveFoodWithList(std::span<const int> foodIds, FoodInfo::EFoodState state);
    void AddFoodReady(int foodId);
    /// Makes the pieces a picture of the dish. Nothing is ready afterwards.
    void ShowWithAliasBase(const RegionAliasBase& dish);

    /// There is a piece that shows this food ready.
    bool CanJoinFoodReady(int foodId) const;
    bool HaveFoodReady(int foodId) const;
    int GetReadyFoodSize() const { return static_cast<int>(mNowFoodReadyList.size()); }
    const std::vector<int>& GetReadyFoodList() const { return mNowFoodReadyList; }

    /// The ready foods make exactly this dish.
    bool CheckAliasBaseSame(const RegionAliasBase& dish) const;
    /// They would with one more, which must not be ready yet.
    bool CheckAliasBaseSame(int foodId, const RegionAliasBase& dish) const;

private:
    bool AreAllReadyFoodsIn(const RegionAliasBase& dish) const;

    std::vector<Handle<Food>> mSceneFoodList;
    std::vector<int> mNowFoodReadyList;
};

}  // namespace brisolet
