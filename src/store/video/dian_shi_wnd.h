#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The television: five rewards a day, a video each.
class DianShiWnd final : public BaseWindow {
public:
    void AddVideoReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void Init();
    void OnClickButtonVideo();

    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControl;
    Handle<Object> mButtonVideo;
    Handle<Object> mEffect;
    Handle<ui::Label> mLabelTime;
    Handle<ui::Label> mLabelTip;
};

}  // namespace brisolet
