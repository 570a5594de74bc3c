/*
 * Declares the window that lists the player's orders and builds that list anew whenever the window
 * is reopened.
 */
#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Every purchase order, newest first.
class PayOrderWnd final : public BaseWindow {
public:
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void OnClickButtonGot(Object& sender);

    Handle<ui::Grid> mGrid;
    Handle<Object> mItemControl;
};

}  // namespace brisolet
