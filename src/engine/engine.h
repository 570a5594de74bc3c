#pragma once

#include <functional>

#include "engine/draw/draw_list.h"

namespace brisolet {

/// The frame loop's body, for a host to call, and the application's life.
class Engine {
public:
    /// Messages that go to every object that handles them. The first carries a bool: paused or resumed.
    static constexpr std::string_view kPauseMessage = "OnApplicationPause";
    static constexpr std::string_view kQuitMessage = "OnApplicationQuit";

    /// One frame, without drawing: input, first-frame hooks, updates, routines, tweens, late updates,
    /// layout, freeing what was destroyed, and, in a few milliseconds left over, preparing queued pages
    /// (`Assets::PreparePagesOf`).
    static void Step(float realSeconds);
    /// The draw list for the scene as it stands.
    static DrawList& BuildDrawList();
    /// Builds that list and hands it to the renderer port.
    static void Draw();

    static void SetPaused(bool paused);
    /// Asks the host to end the program after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Sends the quit message and destroys everything. The host calls it while its ports still stand.
    static void Shutdown();
};

}  // namespace brisolet
