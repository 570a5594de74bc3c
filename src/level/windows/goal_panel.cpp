/*
 * Shows the running level's target and rule in widgets found below a given group. ShowGoal sets
 * what stays fixed for the level, and ShowProgress is called for each new value.
 */
#include "level/windows/goal_panel.h"

#include "level/game_level.h"
#include "shell/level_goal.h"
#include "shell/scene_helper.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {

GoalPanel::GoalPanel(const Object& group)
    : mSpriteGoldIcon(group.Find<ui::Sprite>("SpriteGold/SpriteIcon")),
      mLabelGold(group.Find<ui::Label>("SpriteGold/Label")),
      mSliderGold(group.Find<ui::ProgressBar>("SpriteGold/Slider")),
      mTransformSpriteLimit(group.Find("SpriteLimit")),
      mSpriteLimitIcon(group.Find<ui::Sprite>("SpriteLimit/SpriteIcon")),
      mLabelLimit(group.Find<ui::Label>("SpriteLimit/Sprite/Label")) {}

void GoalPanel::ShowGoal() const {
    const LevelSetup& level = *SceneHelper::CurrentScene;
    // An empty icon name leaves the sprite of the layout.
    if (const std::string icon = TargetIcon(level); !icon.empty()) mSpriteGoldIcon->SetSprite(icon);
    const auto rule = LookOfRule(level.Limit);
    // Switched both ways, so a panel without a rule hides the box before the early return.
    mTransformSpriteLimit->SetActive(rule.has_value());
    if (!rule) return;
    mSpriteLimitIcon->SetSprite(rule->Icon);
    mLabelLimit->SetLocalized(rule->Text);
}

void GoalPanel::ShowProgress(float value) const {
    const int target = GameLevel::Instance->mTargetValueMax;
    const int whole = static_cast<int>(value);
    // A level without a target gets a full bar and a bare number, which also avoids dividing by
    // zero. Otherwise 37.5 of 150 fills 0.25 of the bar and reads "37/150".
    mSliderGold->SetValue(target != 0 ? value / static_cast<float>(target) : 1);
    mLabelGold->SetText(target != 0 ? fmt::format("{}/{}", whole, target) : std::to_string(whole));
}

ui::Sprite& GoalPanel::Icon() const {
    return *mSpriteGoldIcon;
}

}  // namespace brisolet
