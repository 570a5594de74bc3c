#pragma once

#include <string_view>

#include "shell/window/window.h"
#include "ui/fwd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {

struct ItemBase;
struct LevelSetup;

/// Stands between a level point and its level: shows the goal, takes the boosters and the heart, and starts.
class LevelWnd final : public BaseWindow {
public:
    /// Opens the window for that point; for a level id of 0 or less it does nothing.
    static void Offer(int levelId, int chestId = 0);

    /// `chestId` is the chest of a challenge, else 0.
    void Bind(int levelId, int chestId);
    /// Rebuilds the booster cells, as after a purchase.
    void InitItem();
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

    // level_wnd.cpp
    void Init();
    void ShowUpgradeShortcut(const LevelSetup& point) const;
    void ShowBonusLevel(const LevelSetup& point);
    void ShowSubLevels(const LevelSetup& point);
    void ShowTargets(const LevelSetup& level) const;
    void ShowEvent();
    void ShowAsHard();
    void OnClickButtonStart();
    void OnClickButtonUpgrade();
    void OnClickButtonHuoDong(Object& box);
    /// Null when the point has no level left.
    const LevelSetup* LevelToEnter() const;

    // level_wnd_boosters.cpp
    void OnClickToggleItem(Object& toggle);
    void ShowTip(const ItemBase& item, const Object& toggle) const;
    void UseChosenBoosters() const;

    int mSceneLevelId = 0;
    int mSceneChestId = 0;
    int mCanEnterLevelId = 0;
    int mHuoDongViewId = 0;

    Handle<ui::Sprite> mSpriteTitle;
    Handle<ui::Label> mLabelTitle;
    Handle<Object> mSpriteHard;
    Handle<ui::ProgressBar> mSliderLevel;
    Handle<ui::Grid> mGridSubLevel;
    Handle<Object> mItemControl;
    Handle<Object> mSpriteLevelPlus;
    Handle<ui::Grid> mGridTarget;
    Handle<ui::Grid> mGridItem;
    Handle<Object> mButtonUpgrade;
    Handle<Object> mSpriteTuiJian;
    Handle<Object> mSpriteVideo;
    Handle<Object> mButtonStart;
    Handle<Object> mSpriteTip;
    Handle<ui::Grid> mItemHuoDongGrid;
    Handle<Object> mItemControlHuoDong;
    Handle<ui::Sprite> mSpriteBg;
};

}  // namespace brisolet
