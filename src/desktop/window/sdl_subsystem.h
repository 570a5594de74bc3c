#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace brisolet {

/// What failed, with SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, const char* failure) : mFlag(flag) {
        if (SDL_InitSubSystem(flag) != 0) throw SdlError(failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(mFlag);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

private:
    Uint32 mFlag;
};

}  // namespace brisolet
