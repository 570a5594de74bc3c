#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Says how many keys the bonus level still needs, or offers to scroll to it.
class LevelAdditionWnd final : public BaseWindow {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClickButtonConfirm();

    Handle<Object> mButtonConfirm;
    Handle<ui::Label> mLabelLock;
};

}  // namespace brisolet
