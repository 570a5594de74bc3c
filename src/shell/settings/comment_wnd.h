#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// Asks the player to rate the game. The answer is saved with the next save.
class CommentWnd final : public BaseWindow {
    void OnCreate() override;
};

}  // namespace brisolet
