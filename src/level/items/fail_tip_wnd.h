#pragma once

#include "data/enums.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Stops game time, shows where the level's rule was broken, and then has the level offer its rescue.
class FailTipWnd final : public BaseWindow {
public:
    /// `pos` is in the scene.
    void Bind(Vec3 pos, ELevelSetupLimitType limit);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void ShowRule();
    void ShowRings(bool shown);

    Handle<Object> mItemControl;
    Handle<Object> mCircle;
    Handle<Object> mCircleGarbage;
    Handle<ui::Sprite> mSpriteIcon;
    Handle<ui::Label> mLabel;
    Vec3 mPos{0};
    ELevelSetupLimitType mLimit{};
};

}  // namespace brisolet
