/*
 * Works out what a dish sells for at its machines' upgrade levels: now, one level up, at the top,
 * or as advised. The four price functions share `SumPrices` and differ only in how they pick each
 * machine's upgrade row. The food ids of the recipe serve as the machine ids.
 */
#include "level/numbers/dishes.h"

#include <algorithm>

#include "data/tables.h"
#include "engine/core/strings.h"

namespace brisolet {
namespace {

constexpr int kTopLevel = 2;

int FoodIdOf(const std::string& entry) {
    return ParseNumber(entry).value_or(0);
}

const RegionUpgradeBase* UpgradeRow(int machineId, int lv) {
    return RegionUpgradeBaseManager::Instance().GetItem(machineId, lv);
}

// Can still be null, when the machine has no row for level 1 either.
const RegionUpgradeBase* UpgradeRowOrFirst(int machineId, int lv) {
    const RegionUpgradeBase* row = UpgradeRow(machineId, lv);
    return row ? row : UpgradeRow(machineId, 1);
}

/// `rowOf` picks the upgrade row that counts, given a machine and its level.
int SumPrices(const RegionAliasBase& dish, const MachineLevels& levels, auto&& rowOf) {
    int price = 0;
    for (const int machineId : RecipeOf(dish)) {
        const int lv = levels(machineId);
        // One machine that isn't owned voids the whole price, even after others were added. Level
        // 0 counts as owned.
        if (lv < 0) return 0;
        if (const RegionUpgradeBase* row = rowOf(machineId, lv)) price += row->SaleGold;
    }
    return price;
}

}  // namespace

std::vector<int> RecipeOf(const RegionAliasBase& dish) {
    std::vector<int> foods(dish.FoodAlias.size());
    std::ranges::transform(dish.FoodAlias, foods.begin(), FoodIdOf);
    return foods;
}

bool RecipeHolds(const RegionAliasBase& dish, int foodId) {
    return std::ranges::find(dish.FoodAlias, foodId, FoodIdOf) != dish.FoodAlias.end();
}

int DishPrice(const RegionAliasBase& dish, const MachineLevels& levels) {
    return SumPrices(dish, levels, UpgradeRow);
}

int DishPriceAtNextLevel(const RegionAliasBase& dish, const MachineLevels& levels) {
    // Level 0 is priced as 1, and both 1 and 2 are priced as 2.
    return SumPrices(dish, levels, [](int id, int lv) { return UpgradeRowOrFirst(id, std::min(lv + 1, kTopLevel)); });
}

int DishPriceAtTopLevel(const RegionAliasBase& dish, const MachineLevels& levels) {
    return SumPrices(dish, levels, [](int id, int) { return UpgradeRowOrFirst(id, kTopLevel); });
}

int DishPriceAsAdvised(const RegionAliasBase& dish, const MachineLevels& levels, int passedLevels) {
    return SumPrices(dish, levels, [=](int id, int lv) {
        const RegionUpgradeBase* row = UpgradeRowOrFirst(id, lv);
        if (!row || row->SaleGold <= 0) return row;
        // Climbs while the current row's `RecomLevel` lies between 1 and `passedLevels`. With 30
        // passed, rows advised at 20 and then 40 lead one level up and stop there.
        while (row->RecomLevel >= 1 && row->RecomLevel <= passedLevels) {
            const RegionUpgradeBase* next = UpgradeRow(id, row->Lv + 1);
            if (!next) break;
            row = next;
        }
        return row;
    });
}

}  // namespace brisolet
