/*
 * Works out which tier of an achievement the player is on from the claim record and the matching
 * counter, and draws the result.
 */
#include "store/tasks/achievement_progress.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/window/base_window.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {

std::optional<AchievementProgress> AchievementProgress::Of(int id) {
    const auto* claim = Player().GetAchievementData(id);
    const int claimed = std::clamp(claim ? claim->Receive : 0, 0, kTiers);
    // With 1 tier claimed this fetches tier 2; with all 3 claimed it stays at tier 3.
    const TaskAchievement* tier = TaskAchievementManager::Instance().GetItem(id, std::min(claimed + 1, kTiers));
    if (!tier) return std::nullopt;
    const auto* counter = Player().GetTaskTypeItemData(tier->Type);
    // Once everything is claimed, the target stands in for the counter so that the bar is full.
    return AchievementProgress{tier, claimed, claimed == kTiers ? tier->Count : counter ? counter->Count : 0};
}

bool AchievementProgress::IsClaimable() const {
    return !IsDone() && Count >= Tier->Count;
}

void AchievementProgress::ShowOn(const Object& root) const {
    // Indexed by Claimed, 0 to 3, so the gold trophy is there twice.
    constexpr std::string_view kTrophies[] = {"奖杯铜", "奖杯银", "奖杯金", "奖杯金"};
    ShowStars(root, Claimed);
    At<ui::Sprite>(root, "SpriteIcon")->SetSprite(kTrophies[Claimed]);
    At<ui::ProgressBar>(root, "Slider")->SetValue(Count, Tier->Count);
    At<ui::Label>(root, "Slider/SliderLabel")->SetText(fmt::format("{}/{}", Count, Tier->Count));
}

void ShowStars(const Object& root, int lit) {
    for (int star = 0; star < 3; ++star) At(root, fmt::format("Stars/Sprite{}/Sprite", star))->SetActive(star < lit);
}

}  // namespace brisolet
