#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// Shows nothing, and gives way to `LevelUpWnd` after a while.
class WaitLevelUpWnd final : public BaseWindow {
private:
    void OnFirstFrame() override;
};

/// A new account level, its name and the road that it unlocks.
class LevelUpWnd final : public BaseWindow {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Reveal();
};

}  // namespace brisolet
