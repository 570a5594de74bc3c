#pragma once

#include <vector>

#include "level/numbers/dishes.h"

namespace brisolet {

/// What customers can order, and how often they do.
class Menu {
public:
    DishList mAliasGroupList;                 ///< drinks first
    std::vector<int> mAliasGroupListPercent;  ///< each entry's weight
    DishList mAliasGroupListDrink;
    int mAliasGroupListDrinkPercentTotal = 0;
    int mAliasGroupListDrinkCountMax = 5;  ///< a drink is forced after so many other dishes
    int mAliasGroupListDrinkCount = 0;

    /// Fills an empty menu. It favours the dishes with `recommendedFood` or else, when the level's `combo` is
    /// worth a whole chain of `chainGold`, the most elaborate ones.
    void ComposeMenu(DishSpan dishes, int recommendedFood, int combo, int chainGold);
    /// Null only from an empty menu.
    const RegionAliasBase* GetOneRandomAliasBase();

private:
    void FavourFood(int foodId, int dishesWithIt);
    void FavourLongRecipes(size_t longest, float chains);
};

}  // namespace brisolet
