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
    Handle<ui::Toggle> mToggleMusic;
    Handle<ui::Toggle> mToggleAppStore;
    Handle<ui::Label> mLabelAppStoreConnect;
    Handle<ui::Label> mLabelRemoveFood;
};

}  // namespace brisolet
