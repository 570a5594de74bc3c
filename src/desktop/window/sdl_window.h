#pragma once

#include <memory>

#include "desktop/ports/c_pointer.h"
#include "desktop/window/sdl_subsystem.h"
#include "engine/core/math.h"

namespace brisolet {

class SdlWindow {
public:
    /// The player's window, hidden until `Show` because making a renderer may remake it. Without a display
    /// it throws, unless SDL_VIDEODRIVER asks for an invisible one.
    static std::unique_ptr<SdlWindow> OpenOnDisplay();
    /// One that nobody sees and that needs no display.
    static std::unique_ptr<SdlWindow> OpenOffscreen(Vec2 pixels);

    SDL_Window* Get() const { return mWindow.get(); }
    /// In the units of mouse events, which on a high-density screen are more than a pixel each.
    Vec2 Size() const;
    /// Of the display that it is on.
    int RefreshRate() const;
    void Show() { SDL_ShowWindow(Get()); }
    void ToggleFullScreen();

private:
    SdlWindow() = default;
    void Create(Vec2 size, Uint32 flags);

    SdlSubsystem mVideo{SDL_INIT_VIDEO, "can't open the display"};
    CPointer<SDL_Window, SDL_DestroyWindow> mWindow;
};

}  // namespace brisolet
