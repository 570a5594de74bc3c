/*
 * Runs the game in a window, from setting up the ports to quitting. Building the loop provides the
 * renderer, audio and device; Run then starts the game and alternates between taking events,
 * polling the web and running a frame. While the window is minimised, a nap takes the place of the
 * frame. SetMinimised keeps the sound, the engine and the frame timing in step with the window.
 */
#include "desktop/window/game_loop.h"

#include <chrono>
#include <random>
#include <thread>

#include "desktop/launch/host.h"
#include "desktop/ports/curl_http.h"
#include "desktop/ports/desktop_device.h"
#include "desktop/window/sdl_audio.h"
#include "desktop/window/sdl_input.h"
#include "desktop/window/sdl_renderer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "shell/start_game.h"

namespace brisolet {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// The cap lies a little above the display's rate, so that it never competes with a display that does the pacing.
constexpr float kFrameCapMargin = 1.05f;
/// An event ends the nap at once; web replies and signals wait for its end.
constexpr int kMinimisedNapMilliseconds = 500;

class WindowedDevice final : public DesktopDevice {
    void OpenUrl(const std::string& url) override {
        DesktopDevice::OpenUrl(url);
        // Other schemes stop here, because SDL would hand them to whatever program the system has
        // for them. The base class has had the address by then.
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            Log::Warning("{} is no web page, so it is not opened", url);
        } else if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("Couldn't open a browser: {}", SDL_GetError());
        }
    }
    void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
};

/// Null when the game has to run silent.
SdlAudio* ProvideAudio() {
    // A machine without a sound device can still play: the error becomes a warning, and
    // SetMinimised skips the null.
    try {
        return &Port<Audio>::Provide<SdlAudio>();
    } catch (const SdlError& error) {
        Log::Warning("Playing without sound: {}", error.what());
        return nullptr;
    }
}

bool IsFullScreenKey(const SDL_Event& event) {
    // A held key sends repeats, which would switch the mode back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

class GameLoop {
public:
    explicit GameLoop(const LaunchOptions& options)
        : mHost(options), mRenderer(Port<Renderer>::Provide<SdlRenderer>(SdlWindow::OpenOnDisplay())) {
        Port<Device>::Provide<WindowedDevice>();
        mRenderer.GetWindow().Show();
        if (Settings::Flag("window.fullscreen")) mRenderer.GetWindow().ToggleFullScreen();
    }

    void Run() {
        // Seeding comes before StartGame, so that what it draws already differs from run to run.
        Random::Seed(std::random_device()());
        Screen::Resize(mRenderer.PixelSize());
        StartGame();
        // Events are also taken before the first test, so a quit that arrives during the start
        // ends the loop without a frame.
        for (TakeEvents(); !Engine::IsQuitting(); TakeEvents()) {
            mHost.Web().Poll();
            if (mMinimised) {
                // Given null, SDL leaves the event in the queue, where the next TakeEvents finds
                // it.
                SDL_WaitEventTimeout(nullptr, kMinimisedNapMilliseconds);
            } else {
                RunFrame();
            }
        }
    }

private:
    void RunFrame() {
        const auto start = SteadyClock::now();
        Screen::Resize(mRenderer.PixelSize());
        // The step runs from the start of the last frame to the start of this one, so it includes
        // drawing and sleeping.
        Engine::Step(Seconds(start - std::exchange(mLastFrame, start)).count());
        Engine::Draw();
        mRenderer.Present();
        // At 60 Hz this is 1 / (60 * 1.05) s, about 15.9 ms. After a slower frame the rest is
        // negative, and the sleep returns at once.
        const Seconds shortest(1 / (float(mRenderer.GetWindow().RefreshRate()) * kFrameCapMargin));
        std::this_thread::sleep_for(shortest - (SteadyClock::now() - start));
    }

    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // SDL turns SIGTERM and SIGINT into this event too.
            if (event.type == SDL_QUIT) {
                Engine::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                TakeWindowEvent(event.window);
            } else if (IsFullScreenKey(event)) {
                mRenderer.GetWindow().ToggleFullScreen();
            } else {
                mInput.Take(event, mRenderer.GetWindow().Size());
            }
        }
    }

    void TakeWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetMinimised(false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: mInput.CancelTouches(); break;
            default: break;
        }
    }

    void SetMinimised(bool minimised) {
        // Several events can report the same state, such as a restore followed by a focus gain;
        // only a real change goes on.
        if (std::exchange(mMinimised, minimised) == minimised) return;
        mInput.CancelTouches();
        if (mAudio) mAudio->SetPaused(minimised);
        Engine::SetPaused(minimised);
        // Without this the first step after the nap would cover all the time spent minimised.
        mLastFrame = SteadyClock::now();
    }

    // Fields are built in this order: the host first, then the renderer, then the audio, and all
    // of them before the constructor's body runs.
    Host mHost;
    SdlRenderer& mRenderer;
    SdlAudio* mAudio = ProvideAudio();
    SdlInput mInput;
    bool mMinimised = false;
    SteadyClock::time_point mLastFrame = SteadyClock::now();
};

}  // namespace

int PlayInWindow(const LaunchOptions& options) {
    GameLoop(options).Run();
    return EXIT_SUCCESS;
}

}  // namespace brisolet
