#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The title screen. It runs the start-up download, and then offers the start button.
class LoginWnd final : public BaseWindow {
public:
    void Init();
    void InitVersion();
    /// The progress on this device and in the cloud.
    void InitJinDu();
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void OnStartUpComplete();
    void ShowCloudProgress();

    void OnClickButtonStart();
    void OnClickButtonTongBu();
    void OnClickCheatPoint();

    Handle<Object> mButtonStart;
    Handle<Object> mButtonTongBu;
    Handle<Object> mLoadingWait;
    Handle<ui::ProgressBar> mSliderLoading;
    Handle<ui::Label> mLabelTip;
    Handle<ui::Label> mLabelCheat;
    Handle<ui::Label> mLabelJinDuServer;
    Handle<ui::Label> mLabelJinDu;
    Handle<ui::Label> mLabelVersion;
    Handle<ui::Label> mLabelVersionRes;
    Handle<ui::Label> mLabelIdentifier;
    Handle<ui::Label> mLabelChannel;
    Handle<Object> mTextureLogo;
    Handle<Object> mTextureLogoE;  ///< the logo with the game's name in English
    Handle<Object> mTextureLogo3;  ///< the one in Chinese
    Handle<Object> mLabelBanHao;
    Handle<Object> mLabelZhongGao;
    Handle<Object> mButtonAge8;
    Handle<Object> mButtonAge12;
    int cheatPointCount = 0;
    bool isQueryOrderDetail = false;  ///< this window has made its check for an unanswered order
};

}  // namespace brisolet
