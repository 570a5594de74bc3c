/*
 * Keeps two things in step for a machine: which food pieces are visible and which food ids count
 * as ready. Cooking and serving code changes them through the reset, activate and add methods, and
 * the CheckAliasBaseSame pair compares the ready list with a dish. Those comparisons go by size
 * and membership, so the order of foods is irrelevant but ids must not repeat.
 */
#include "level/kitchen/alias.h"

#include <algorithm>

#include "level/numbers/dishes.h"

namespace brisolet {
namespace {

constexpr auto kReady = FoodInfo::EFoodState::READY;

bool Holds(std::span<const int> foodIds, int foodId) {
    return std::ranges::find(foodIds, foodId) != foodIds.end();
}

bool IsCombined(const Food& piece) {
    return !piece.FoodViewList().empty();
}

bool ShowsExactly(const Food& combined, std::span<const int> foodIds) {
    const std::vector<int>& shown = combined.FoodViewList();
    // Equal size plus membership means equal sets as long as the ids are distinct: {1, 2} matches
    // {2, 1}, but not {1} or {1, 3}.
    return shown.size() == foodIds.size() && std::ranges::all_of(foodIds, [&](int id) { return Holds(shown, id); });
}

}  // namespace

void Alias::ResetActive(bool all) {
    mNowFoodReadyList.clear();
    for (const auto& piece : mSceneFoodList) {
        const bool stays = !all && piece->AcitveForever();
        piece->SetActive(stays);
        if (stays && piece->State() == kReady) mNowFoodReadyList.push_back(piece->FoodId());
    }
}

void Alias::ActiveFoodWithList(std::span<const int> foodIds, FoodInfo::EFoodState state) {
    for (const auto& piece : mSceneFoodList) {
        const bool shown = piece->State() == state && Holds(foodIds, piece->FoodId());
        piece->SetActive(shown);
        // Several pieces may share a food id, hence the duplicate check. Nothing is taken off the
        // list here, so showing RAW or BURNT leaves earlier ready foods on it.
        if (shown && state == kReady && !HaveFoodReady(piece->FoodId())) mNowFoodReadyList.push_back(piece->FoodId());
    }
}

void Alias::AddFoodReady(int foodId) {
    if (HaveFoodReady(foodId)) return;
    // Joins the list before the loop, so that combined pieces are tested against the new set: with
    // 1 ready, adding 2 shows the piece for {1, 2} and hides the one for {1}.
    mNowFoodReadyList.push_back(foodId);
    for (const auto& piece : mSceneFoodList) {
        if (piece->State() != kReady) continue;
        if (IsCombined(*piece)) {
            piece->SetActive(ShowsExactly(*piece, mNowFoodReadyList));
        } else if (piece->FoodId() == foodId) {
            piece->SetActive(true);
        }
    }
}

void Alias::ShowWithAliasBase(const RegionAliasBase& dish) {
    ResetActive(true);
    const std::vector<int> recipe = RecipeOf(dish);
    for (const auto& piece : mSceneFoodList) {
        if (IsCombined(*piece)) {
            piece->SetActive(ShowsExactly(*piece, recipe));
        } else if (Holds(recipe, piece->FoodId())) {
            // A positive HideFirst leaves out the recipe's first food. front() is reached only
            // after Holds succeeded, so the recipe can't be empty.
            piece->SetActive(dish.HideFirst <= 0 || piece->FoodId() != recipe.front());
        }
    }
}

bool Alias::CanJoinFoodReady(int foodId) const {
    return std::ranges::any_of(
        mSceneFoodList, [=](const auto& piece) { return piece->FoodId() == foodId && piece->State() == kReady; });
}

bool Alias::HaveFoodReady(int foodId) const {
    return Holds(mNowFoodReadyList, foodId);
}

bool Alias::CheckAliasBaseSame(const RegionAliasBase& dish) const {
    return dish.FoodAlias.size() == mNowFoodReadyList.size() && AreAllReadyFoodsIn(dish);
}

bool Alias::CheckAliasBaseSame(int foodId, const RegionAliasBase& dish) const {
    // For a dish of {1, 2, 3} with 1 and 2 ready, food 3 passes: 3 == 2 + 1, and each id is in the
    // recipe.
    return dish.FoodAlias.size() == mNowFoodReadyList.size() + 1 && RecipeHolds(dish, foodId) &&
           AreAllReadyFoodsIn(dish);
}

bool Alias::AreAllReadyFoodsIn(const RegionAliasBase& dish) const {
    return std::ranges::all_of(mNowFoodReadyList, [&](int foodId) { return RecipeHolds(dish, foodId); });
}

}  // namespace brisolet
