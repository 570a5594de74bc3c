#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/enums.h"

namespace brisolet {

struct ItemBase;
struct LevelSetup;

// How a level's target, rule and items are presented: the same before, during and after it.

/// The sprite of the level's target; empty for an unknown one.
std::string TargetIcon(const LevelSetup& level);
/// The coin of the chapter that the player is in.
std::string GoldIcon();
/// The sprite of what ends the level: its clock or its customers.
std::string_view DurationIcon(const LevelSetup& level);

struct RuleLook {
    std::string_view Icon;
    std::string_view Text;  ///< a key
};
/// None for a level without a rule.
std::optional<RuleLook> LookOfRule(ELevelSetupLimitType rule);

/// Its target is gold, or combo gold.
bool IsPlayedForGold(const LevelSetup& level);
/// The item id of the booster that helps most in that level.
int RecommendedBooster(const LevelSetup& level);
bool IsItemUnlocked(const ItemBase& item);

}  // namespace brisolet
