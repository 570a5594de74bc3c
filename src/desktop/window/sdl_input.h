#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/core/math.h"

namespace brisolet {

/// Turns SDL's mouse, touch, key and text events into the engine's input.
class SdlInput {
public:
    /// `windowSize` is in the units of mouse events.
    void Take(const SDL_Event& event, Vec2 windowSize);
    /// For when the releases will never arrive.
    void CancelTouches();

private:
    static constexpr int kFingerCount = 4;
    /// A touch screen and one of its fingers, or the mouse.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void Press(Pointer pointer, Vec2 position);
    void Move(Pointer pointer, Vec2 position);
    void Release(Pointer pointer, Vec2 position);
    std::optional<int> FingerOf(std::optional<Pointer> pointer) const;

    /// Who holds each of the game's fingers. A pointer takes the lowest that is free.
    std::array<std::optional<Pointer>, kFingerCount> mFingers;
};

}  // namespace brisolet
