#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Sound, music, language, how food is thrown away, and the way to the purchase orders.
class GameSettingWnd final : public BaseWindow {
public:
    void Init();
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void ShowRemoveFood();
    void AddShareReward();

    void OnClickToggleSound();
    void OnClickToggleMusic();
    void OnClickToggleAppStore();
    void OnClickButtonRemoveFood();
    void OnClickButtonShare();

    Handle<ui::Grid> mGrid;
    Handle<ui::Toggle> mToggleSound;
    Handle<Object> mToggleSoundBackground;  ///< shown while the sound is off
    Handle<ui::Toggle> mToggleMusic;
    Handle<Object> mToggleMusicBackground;
    Handle<ui::Toggle> mToggleAppStore;
    Handle<ui::Label> mLabelAppStoreConnect;
    Handle<Object> mButtonPayOrderNo;
    Handle<Object> mButtonRewardCode;
    Handle<ui::Label> mLabelRemoveFood;
    Handle<Object> mButtonShare;
    Handle<ui::Label> mLabelShare;
    Handle<Object> mTransformSpriteShare;
    Handle<Object> mTransformKefu;
};

}  // namespace brisolet
