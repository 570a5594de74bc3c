#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The bar of hearts, gold and diamonds over the maps and the upgrade scene. It changes no balance, but its
/// countdown is what drives the heart refill.
class ResourcesWnd final : public BaseWindow {
public:
    /// `UpdateAll(false)`, if the bar is open.
    static void Refresh();

    /// With `anim`, new hearts shake and the counters count up from `SceneHelper::OldGold` and `OldGem`.
    void UpdateAll(bool anim);

    // Where reward icons fly to.
    Handle<ui::Sprite> GetSpriteGoldIcon() const { return mSpriteGoldIcon; }
    Handle<ui::Sprite> GetSpriteGemIcon() const { return mSpriteGemIcon; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

    void Init();
    void ShowUnlimitedHearts(bool unlimited);
    void UpdateHeart(bool anim);
    void UpdateHeartTime();
    void UpdateGold(bool anim);
    void UpdateZuan(bool anim);
    void UpdateVip();

    Handle<ui::Label> mLabelGold;
    Handle<ui::Label> mLabelZuan;
    Handle<ui::Grid> mGridHeart;
    Handle<ui::Label> mLabelHeartTime;
    Handle<ui::Label> mLabelWuDi;
    Handle<ui::Sprite> mSpriteGoldIcon;
    Handle<ui::Sprite> mSpriteGemIcon;
    Handle<Object> mButtonVip;
    Handle<ui::Label> mLabelLiBaoTime;  ///< the weekly card's button keeps its layout's texts
    Handle<ui::Label> mLabelLiBaoZhe;
    bool mLiBaoUnlock = true;  ///< the weekly card's button is in use
    bool mVipHight = true;     ///< and highlighted
};

/// For the layout of a pop-up in which the player spends: while it is shown, the bar stands in front of the
/// pop-ups, but for a reward. Such a layout keeps the top 80 pixels free.
class ResourceBarInFront final : public Component {
public:
    static bool IsWanted() { return mShownCount > 0; }

private:
    void OnEnable() override { ++mShownCount; }
    void OnDisable() override { --mShownCount; }

    static inline int mShownCount = 0;
};

}  // namespace brisolet
