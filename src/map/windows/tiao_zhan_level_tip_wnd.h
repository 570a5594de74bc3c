#pragma once

#include "shell/window/window.h"
#include "ui/label.h"

namespace brisolet {

/// Counts down to the next challenge.
class TiaoZhanLevelTipWnd final : public BaseWindow {
private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<ui::Label> mLabelTime;
};

}  // namespace brisolet
