#pragma once

#include "engine/scene/object.h"
#include "ui/fwd.h"

namespace brisolet {

/// The running level's target bar "SpriteGold" and rule "SpriteLimit", as the HUD and the lost level show them.
class GoalPanel {
public:
    GoalPanel() = default;
    explicit GoalPanel(const Object& group);

    /// The target's icon, and the rule if there is one.
    void ShowGoal() const;
    void ShowProgress(float value) const;
    ui::Sprite& Icon() const;

private:
    Handle<ui::Sprite> mSpriteGoldIcon;
    Handle<ui::Label> mLabelGold;
    Handle<ui::ProgressBar> mSliderGold;
    Handle<Object> mTransformSpriteLimit;
    Handle<ui::Sprite> mSpriteLimitIcon;
    Handle<ui::Label> mLabelLimit;
};

}  // namespace brisolet
