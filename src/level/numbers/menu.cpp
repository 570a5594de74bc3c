/*
 * Turns a level's dishes into a weighted list and draws customers' orders from it. ComposeMenu
 * puts the drinks first with their own weights, splits what is left of 100 equally among the other
 * dishes, and may then have FavourFood or FavourLongRecipes write new weights over those.
 * GetOneRandomAliasBase draws by these weights and keeps a running count of non-drinks, which
 * makes it swap in a drink now and then. ComposeMenu appends to the lists, so it must run once,
 * before the first draw.
 */
#include "level/numbers/menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace brisolet {
namespace {

constexpr int kWhole = 100;
constexpr int kLongRecipeSharePerChain = 8;
constexpr int kLargestLongRecipeShare = 80;

/// Each entry's part of a share; nothing when there is no entry.
int Split(int share, int entries) {
    // The division rounds down, so the parts can fall short of the share: 80 over 3 entries gives
    // 26 each, 78 in all.
    return entries > 0 ? share / entries : 0;
}

int CountIf(DishSpan dishes, auto&& test) {
    return static_cast<int>(std::ranges::count_if(dishes, [&](const RegionAliasBase* dish) { return test(*dish); }));
}

/// The first entry at which the weights add up to the mark, or null.
const RegionAliasBase* EntryReaching(int mark, DishSpan entries, auto&& weightAt) {
    int sum = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        sum += weightAt(i);
        if (sum >= mark) return entries[i];
    }
    return nullptr;
}

}  // namespace

void Menu::ComposeMenu(DishSpan dishes, int recommendedFood, int combo, int chainGold) {
    if (dishes.empty()) return;
    int drinkShare = 0;
    size_t longest = 0;
    for (const RegionAliasBase* dish : dishes) {
        if (IsDrink(*dish)) drinkShare += dish->Percent;
        longest = std::max(longest, dish->FoodAlias.size());
    }
    const int recommended = CountIf(dishes, [=](const auto& dish) { return RecipeHolds(dish, recommendedFood); });
    const int meals = static_cast<int>(dishes.size()) - CountIf(dishes, IsDrink);
    if (meals == 0) dishes = dishes.first(1);

    for (const RegionAliasBase* dish : dishes) {
        if (!IsDrink(*dish)) continue;
        mAliasGroupList.push_back(dish);
        mAliasGroupListPercent.push_back(dish->Percent);
        mAliasGroupListDrink.push_back(dish);
        mAliasGroupListDrinkPercentTotal += dish->Percent;
    }
    // The floor of 1 keeps the division below valid on a menu without drinks. Drinks worth 20 in
    // all give a limit of 100 / 20 = 5.
    mAliasGroupListDrinkPercentTotal = std::max(mAliasGroupListDrinkPercentTotal, 1);
    mAliasGroupListDrinkCount = 0;
    mAliasGroupListDrinkCountMax = kWhole / mAliasGroupListDrinkPercentTotal;
    for (const RegionAliasBase* dish : dishes) {
        if (IsDrink(*dish)) continue;
        mAliasGroupList.push_back(dish);
        mAliasGroupListPercent.push_back(Split(kWhole - drinkShare, meals));
    }

    if (recommendedFood >= 1 && recommended >= 1) {
        FavourFood(recommendedFood, recommended);
    } else if (combo >= chainGold) {
        FavourLongRecipes(longest, static_cast<float>(combo) / static_cast<float>(chainGold));
    }
}

void Menu::FavourFood(int foodId, int dishesWithIt) {
    mAliasGroupListDrinkCountMax = kWhole;
    const int others = static_cast<int>(mAliasGroupList.size()) - dishesWithIt;
    // With 2 favoured dishes and 3 others the share is 50, so the weights become 25 each and 50 /
    // 3 = 16 each.
    const int share = dishesWithIt == 1 ? 40 : others < dishesWithIt ? 60 : 50;
    for (size_t i = 0; i < mAliasGroupList.size(); ++i) {
        const bool favoured = RecipeHolds(*mAliasGroupList[i], foodId);
        mAliasGroupListPercent[i] = favoured ? Split(share, dishesWithIt) : Split(kWhole - share, others);
    }
}

void Menu::FavourLongRecipes(size_t longest, float chains) {
    // Drinks are forced less often here: a limit of 5 becomes 7.
    mAliasGroupListDrinkCountMax += mAliasGroupListDrinkCountMax / 2;
    // A single longest dish would be ordered all the time, so the next longest ones join it.
    const bool isAlone =
        CountIf(mAliasGroupList, [=](const auto& dish) { return dish.FoodAlias.size() == longest; }) == 1;
    const auto isLong = [=](const RegionAliasBase& dish) {
        return dish.FoodAlias.size() + (isAlone ? 1 : 0) >= longest;
    };
    const int favoured = CountIf(mAliasGroupList, isLong);
    const int others = static_cast<int>(mAliasGroupList.size()) - favoured;

    const int firstShare = std::min(static_cast<int>(chains * kLongRecipeSharePerChain), kLargestLongRecipeShare);
    int share = firstShare;
    // Raises the share until a favoured dish weighs at least as much as another one, or the cap is
    // reached. With one chain, 2 favoured dishes and 4 others, it climbs from 8 in steps of 4 to
    // 36, where 18 beats 16. The caller ensures at least one chain, so the step is never 0 and the
    // loop ends.
    while (share < kLargestLongRecipeShare && Split(share, favoured) < Split(kWhole - share, others)) {
        share = std::min(share + firstShare / 2, kLargestLongRecipeShare);
    }
    for (size_t i = 0; i < mAliasGroupList.size(); ++i) {
        const bool isFavoured = isLong(*mAliasGroupList[i]);
        mAliasGroupListPercent[i] = isFavoured ? Split(share, favoured) : Split(kWhole - share, others);
    }
}

const RegionAliasBase* Menu::GetOneRandomAliasBase() {
    if (mAliasGroupList.empty()) return nullptr;
    const int mark = Random::Range(0, kWhole);
    // The weights may add up to less than the mark.
    const RegionAliasBase* any = mAliasGroupList[Random::Range(0, static_cast<int>(mAliasGroupList.size()))];
    const auto* weighted = EntryReaching(mark, mAliasGroupList, [this](size_t i) { return mAliasGroupListPercent[i]; });
    const RegionAliasBase* pick = weighted ? weighted : any;
    // With a limit of 5 and a count of 0, four non-drinks pass and the fifth goes on to be
    // replaced by a drink.
    if (!IsDrink(*pick) && ++mAliasGroupListDrinkCount < mAliasGroupListDrinkCountMax) return pick;

    // Starting at 0 or -1 varies the gap to the next forced drink by one dish. A drink drawn by
    // weight restarts the count too.
    mAliasGroupListDrinkCount = -Random::Range(0, 2);
    const DishList& drinks = mAliasGroupListDrink;
    if (IsDrink(*pick) || drinks.empty()) return pick;
    if (drinks.size() == 1) return drinks.front();
    const int drinkMark = Random::Range(0, mAliasGroupListDrinkPercentTotal);
    const RegionAliasBase* drink = EntryReaching(drinkMark, drinks, [&](size_t i) { return drinks[i]->Percent; });
    return drink ? drink : pick;
}

}  // namespace brisolet
