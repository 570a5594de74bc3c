#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Takes a gift code and sends it to the gift-code service.
class RewardCodeWnd final : public BaseWindow {
    void OnCreate() override;
    void OnClickButtonVerify();

    Handle<ui::TextInput> mInput;
    double mPressTime = 0;  ///< of the last accepted press, in seconds since the program started
};

}  // namespace brisolet
