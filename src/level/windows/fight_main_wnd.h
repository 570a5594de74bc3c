#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "level/windows/goal_panel.h"
#include "shell/window/window.h"

namespace brisolet {

/// The HUD of a restaurant level. After its first fill it changes only when the level tells it to.
class FightMainWnd final : public BaseWindow {
public:
    void UpdateTimerLabel(std::string_view text);
    /// Counts the target bar up to the level's value.
    void UpdateGoldSlider();
    void UpdateDoubleLabel(bool active);
    /// Where earned coins fly to.
    ui::Sprite& GetSpriteGoldIcon() const { return mGoal.Icon(); }

    void UpdateComboSlider(float elapsedMs);
    void UpdateComboCount(int pips);
    void AnimComboShake(float size);
    /// Praises a serve that had `step` others before it in its chain.
    void AnimLabelGreat(int step, int gold);

    void UpdateHuoDongLabel(std::string_view text);
    std::string GetHuoDongLabel() const;

    void UpdateButtonItem1Label(int count);
    void UpdateButtonItem2Label(int count);
    /// From 1, just used, to 0, ready.
    void UpdateButtonItem2CD(float value);
    void OnClickButtonItem1();
    void OnClickButtonItem2();

    /// Swings the closing sign in, once until `ResetClose`.
    void CloseView();
    void ResetClose();
    /// Shows the hint arrow for a moment, at a point of the UI's world.
    void SetArrow(Vec3 position);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FindTopBar();
    void FindButtons();
    void FillClock();
    void PlacePraise();
    void FillItemButtons();
    void FillEventButton();

    GoalPanel mGoal;
    int oldTargetValue = 0;  ///< where the bar's next count starts
    Tween mTargetCount;
    Handle<Object> mLabelDouble;
    Handle<ui::Sprite> mSpriteTimerIcon;
    Handle<ui::Label> mLabelTimer;

    Handle<Object> mSpriteCombo;
    Handle<Object> mGridCombo;
    Handle<ui::ProgressBar> mSliderCombo;
    Handle<ui::Label> mLabelCombo;
    Handle<ui::Sprite> mSpriteGreat;
    Handle<Object> mTransformGreatPos;
    Vec3 mGreatRayPos{0};
    Tween mComboShake;

    Handle<Object> mButtonItem1;  ///< the lollipop
    Handle<Object> mButtonItem2;  ///< the freeze
    Handle<ui::Label> mLabelItem1;
    Handle<ui::Label> mLabelItem2;
    Handle<ui::ProgressBar> mSliderItem2;
    Handle<Object> ButtonItemPass;
    Handle<Object> mButtonHuoDong;
    Handle<ui::Label> mLabelHuoDong;

    Handle<Object> mTransformSpriteClose;
    bool mCloseView = false;
    Tween mCloseSwing;
    Handle<Object> mArrowTransform;
    std::vector<Handle<ui::WidgetTween>> mArrowTween;  ///< the arrow's own animation
};

}  // namespace brisolet
