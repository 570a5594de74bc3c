#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/tables/level_rows.h"

namespace brisolet {

using DishList = std::vector<const RegionAliasBase*>;
using DishSpan = std::span<const RegionAliasBase* const>;

/// The dish's food ids, the one it is built on first.
std::vector<int> RecipeOf(const RegionAliasBase& dish);
bool RecipeHolds(const RegionAliasBase& dish, int foodId);
/// A drink has a weight of its own on the menu.
inline bool IsDrink(const RegionAliasBase& dish) {
    return dish.Percent >= 1;
}

/// Answers a machine's upgrade level, below 0 for one that isn't owned.
using MachineLevels = std::function<int(int machineId)>;

// A dish's price is the sum over its foods' machines, and 0 when one of them isn't owned.

int DishPrice(const RegionAliasBase& dish, const MachineLevels& levels);
int DishPriceAtNextLevel(const RegionAliasBase& dish, const MachineLevels& levels);
int DishPriceAtTopLevel(const RegionAliasBase& dish, const MachineLevels& levels);
/// With every upgrade bought that is advised once `passedLevels` of the chapter are passed.
int DishPriceAsAdvised(const RegionAliasBase& dish, const MachineLevels& levels, int passedLevels);

}  // namespace brisolet
