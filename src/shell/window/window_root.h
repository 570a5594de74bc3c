#pragma once

#include <vector>

#include "shell/window/base_window.h"

namespace brisolet {

/// The top of the game's UI, which outlives every scene.
class WindowRoot final : public Component {
public:
    /// The layout that swallows touches while a window animates out.
    static constexpr std::string_view kMaskName = "MarkWnd";

    static inline Handle<WindowRoot> Instance;

    /// The open windows, hidden ones included, oldest first.
    std::vector<Handle<BaseWindow>> BaseWindows;
    /// Windows go here.
    Handle<Object> UI;
    /// What follows the scene goes here, behind the windows: order bubbles and cooking bars.
    Handle<Object> HUD;

private:
    void OnCreate() override;
};

}  // namespace brisolet
