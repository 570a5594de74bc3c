#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct OnlineBase;

/// Gifts for time played today, taken one after the other.
class OnlineWnd final : public BaseWindow {
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void Init();
    void AddStep(const OnlineBase& step);
    void OnClickButtonGet(Object& item);

    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControl;
    Handle<Object> mEffect;
    /// Of the step whose time is running.
    Handle<ui::Label> mCurrentLabel;
    const OnlineBase* mCurrentOnlineBase = nullptr;
};

}  // namespace brisolet
