#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Shows nothing, and gives way to `LevelUpWnd` after a while.
class WaitLevelUpWnd final : public BaseWindow {
private:
    void OnFirstFrame() override;
};

/// A new account level, its name and the road that it unlocks.
class LevelUpWnd final : public BaseWindow {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// The level's name, the road and the way out, which come in once the level has landed.
    void ShowUnlock(bool shown) const;

    Handle<Object> mButtonClose;
    Handle<ui::Label> mLabelLv;
    Handle<ui::Label> mLabelName;
    Handle<ui::Sprite> mTextureRoad;
    Handle<ui::Label> mUnlockLabel;
};

}  // namespace brisolet
