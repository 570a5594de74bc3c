/*
 * Chooses how a level's target, end condition and rule are shown and which booster suits it, from
 * the level's row; the coin also needs the current chapter, and an item's lock the player's
 * progress.
 */
#include "shell/level_goal.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/scene_helper.h"

namespace brisolet {

std::string TargetIcon(const LevelSetup& level) {
    switch (level.Target) {
        case ELevelSetupTargetType::money: return GoldIcon();
        case ELevelSetupTargetType::dishes: return "光盘";
        case ELevelSetupTargetType::likes: return "大拇指";
        case ELevelSetupTargetType::combo: return "连击目标";
    }
    return "";
}

std::string GoldIcon() {
    // mChapterBase must be set before this is called.
    return "金币_" + std::to_string(SceneHelper::mChapterBase->ID);
}

std::string_view DurationIcon(const LevelSetup& level) {
    return level.Timer > 0 ? "时间限制" : "人";
}

std::optional<RuleLook> LookOfRule(ELevelSetupLimitType rule) {
    switch (rule) {
        case ELevelSetupLimitType::dont_use_trash: return RuleLook{"不可丢弃", "不可丢弃"};
        case ELevelSetupLimitType::not_overcook: return RuleLook{"不可烧焦", "不可烧焦"};
        case ELevelSetupLimitType::not_away_visitors: return RuleLook{"不可失去顾客", "不失去顾客"};
        case ELevelSetupLimitType::not_all: return RuleLook{"都不可", "全都不能"};
        default: return std::nullopt;
    }
}

bool IsPlayedForGold(const LevelSetup& level) {
    return level.Target == ELevelSetupTargetType::money || level.Target == ELevelSetupTargetType::combo;
}

int RecommendedBooster(const LevelSetup& level) {
    // The rule goes before the target: a money level that forbids burning gets NOOVERCOOK, not
    // MONEYDOUBLE.
    if (level.Limit == ELevelSetupLimitType::not_overcook) return EItemId::NOOVERCOOK;
    return IsPlayedForGold(level) ? EItemId::MONEYDOUBLE : EItemId::QUICKCOOK;
}

bool IsItemUnlocked(const ItemBase& item) {
    // An UnlockLevel of 0 or less is open from the start, without asking the player's record.
    return item.UnlockLevel <= 0 || Player().CheckLevelFinished(item.UnlockLevel);
}

}  // namespace brisolet
