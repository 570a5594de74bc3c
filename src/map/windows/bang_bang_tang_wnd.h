#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The lollipop machine: how long its batch still takes, and the ways to have lollipops sooner.
class BangBangTangWnd final : public BaseWindow {
public:
    /// What follows a video that was watched to its end.
    static void OnVideoDone();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void Init();
    void OnClickButtonConfirm();
    void AddBangBangTang();

    Handle<ui::Label> mLabelName;
    Handle<ui::Label> mLabelTime;
    Handle<ui::Label> mLabelPrice;
    Handle<Object> mButtonConfirm;
    Handle<Object> mButtonVideo;
    /// The price of finishing the batch now.
    int mNeedZuan = 0;
    bool isGotVideo = false;
};

}  // namespace brisolet
