#pragma once

#include <optional>
#include <string_view>

namespace brisolet {

class Object;
struct TaskAchievement;

/// Where the player stands with one achievement.
struct AchievementProgress {
    static constexpr int kTiers = 3;

    /// Nothing when the table lacks the tier that is being worked towards.
    static std::optional<AchievementProgress> Of(int id);

    bool IsDone() const { return Claimed >= kTiers; }
    bool IsClaimable() const;
    /// Fills "SpriteIcon", the three "Stars", "Slider" and "Slider/SliderLabel" under the object.
    void ShowOn(const Object& root) const;

    /// The next tier to claim; the last once all are claimed.
    const TaskAchievement* Tier;
    int Claimed;
    int Count;
};

/// Lights so many of "Stars/Sprite0/Sprite" to "Stars/Sprite2/Sprite" under the object.
void ShowStars(const Object& root, int lit);

}  // namespace brisolet
