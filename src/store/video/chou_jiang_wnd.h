#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The lucky wheel: ten prizes, and a spin for a video once in a while.
class ChouJiangWnd final : public BaseWindow {
public:
    /// The spin. The prize is granted and saved before the needle starts.
    void AddVideoReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickButtonVideo();

    Handle<Object> mButtonClose;
    Handle<Object> mButtonVideo;
    Handle<Object> mGameObjectZhen;
    Handle<ui::Label> mLabelTime;
};

}  // namespace brisolet
