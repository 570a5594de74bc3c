#pragma once

#include <optional>
#include <string>

#include "data/tables/guide_rows.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

namespace ui {
class SoundPlayer;
}
class Machine;

/// One step of a level guide: a tip, and a ring round what to tap. It takes every touch.
class LevelGuideWnd final : public BaseWindow {
public:
    void Bind(const LevelGuideBase& step);

    /// What a player has to tap to go on: the ring or, in a step without one, the close button.
    Object& TapTarget() const;
    bool WantsDoubleTap() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPressButtonCenter();
    void OnReleaseButtonCenter();
    void OnClickButtonCenter();
    void OnClickButtonClose();

    void ShowRing();
    void TrimRingToScreen();
    void ShowHand();
    void PointAtMachine();
    void PointAtSpot();
    void PointAtControl();
    void ShowTipAlone();
    bool IsDoubleTap();
    bool PressMachine();
    void Complete();

    LevelGuideBase mCurrentGuide;
    Handle<Object> mArrow;
    Handle<ui::SoundPlayer> mPlaySound;
    Handle<Object> mTransformArrow0;
    Handle<Object> mTransformArrow0Sprite;
    Handle<Object> mTransformArrow0SpriteDoubleClick;
    Handle<Object> mArrowButtonCenterRound;
    Handle<Object> mArrowButtonCenterEllipse;
    Handle<Object> mTipTransform;
    Handle<Object> mLabelTipTransform;
    Handle<ui::Label> mLabelTip;
    Handle<Object> mSpriteTipBg;
    Handle<Object> mButtonClose;
    Handle<Object> mTextureGlobal;
    Handle<Machine> mMachine;
    Handle<ui::Button> mButtonCenter;
    std::string mCenterSound;           ///< of a ring round anything but a machine, which sounds by itself
    bool mButtonOnclick = false;        ///< the step is done
    bool mDoublePress = false;          ///< the ring has had a double tap
    std::optional<double> mPressTime1;  ///< the last tap on the ring, in real seconds
    std::optional<double> mPressTime2;  ///< the one before it
};

}  // namespace brisolet
