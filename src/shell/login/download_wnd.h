#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The progress of a download that the player has agreed to, or after a failure a button to try again.
class DownloadWnd final : public BaseWindow {
public:
    using OnClickConfirmHandler = Callback;
    OnClickConfirmHandler ConfirmHandler;

    void OnClickButtonConfirm() { ConfirmHandler(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<ui::Label> mLabelTip;
    Handle<ui::ProgressBar> mSliderLoading;
    Handle<Object> mButtonStart;
};

}  // namespace brisolet
