#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Covers a scene change with a tip and a progress bar.
class LoadingWnd final : public BaseWindow {
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<ui::Label> mLabelTip;
    Handle<ui::ProgressBar> mSliderLoading;
};

}  // namespace brisolet
