#include "desktop/window/sdl_window.h"

#include <cmath>
#include <cstdlib>

#include "desktop/launch/launch_options.h"
#include "engine/draw/screen.h"

namespace brisolet {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr Vec2 kSmallestSize{480, 270};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to choose, SDL falls back on a driver that shows nothing, and says nothing of it.
void AllowVisibleDriversOnly() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw StartupError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !wayland ? "x11"
                            : !x11   ? "wayland"
                                     : "x11,wayland",
                            SDL_HINT_OVERRIDE);
}

/// The design size, shrunk to fit a small screen, or grown in even steps on one with many pixels.
Vec2 StartingSize() {
    constexpr float kShareOfSmallScreen = 0.95f;
    constexpr float kShareOfLargeScreen = 0.75f;
    constexpr float kStep = 0.25f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::kDesignSize;
    const float fit = std::min(float(usable.w) / Screen::kDesignSize.x, float(usable.h) / Screen::kDesignSize.y);
    const float grown = std::max(1.0f, std::floor(fit * kShareOfLargeScreen / kStep) * kStep);
    return Screen::kDesignSize * (fit < 1 ? fit * kShareOfSmallScreen : grown);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::OpenOnDisplay() {
    AllowVisibleDriversOnly();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    window->Create(StartingSize(), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->Get(), int(kSmallestSize.x), int(kSmallestSize.y));
    SDL_StopTextInput();
    return window;
}

std::unique_ptr<SdlWindow> SdlWindow::OpenOffscreen(Vec2 pixels) {
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver leaks, and is unloaded before the leak checker could tell its leaks from ours.
    constexpr const char* kDrivers = "dummy";
#else
    constexpr const char* kDrivers = "offscreen,dummy";
#endif
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kDrivers, SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    window->Create(pixels, 0);
    return window;
}

void SdlWindow::Create(Vec2 size, Uint32 flags) {
    constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
    mWindow.reset(SDL_CreateWindow("Brisolet", kCentred, kCentred, int(size.x), int(size.y), flags));
    if (!mWindow) throw SdlError("can't open a window");
}

Vec2 SdlWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Get()), &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : kUsualRefreshRate;
}

void SdlWindow::ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(Get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(Get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace brisolet
