#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace brisolet {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int FingerId = -1;
    ETouchPhase Phase = ETouchPhase::Began;
    Vec2 Position{0};  ///< a screen point
    Vec2 Delta{0};     ///< since the frame before
};

enum class EKey { Back, Backspace, Delete, Enter, Left, Right, Home, End };

/// What the player did since the last frame. The mouse arrives as a touch.
class Input {
public:
    /// A touch is listed from the frame it begins to the frame it ends, which are never the same.
    static std::span<const Touch> Touches();
    static std::span<const EKey> Keys();
    static bool WasPressed(EKey key);
    static const std::string& TypedText();
    /// What the input method is still composing.
    static const std::string& Composition();
    /// Notches turned this frame; y is above 0 away from the player, x to the right.
    static Vec2 Wheel();
    /// Where the wheel was last turned.
    static Vec2 WheelPosition();

    // The host reports events with these, between frames.
    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger);
    static void CancelTouches();
    static void PressKey(EKey key);
    static void Type(std::string_view text);
    static void Compose(std::string_view text);
    static void TurnWheel(Vec2 notches, Vec2 position);

    static void BeginFrame();
};

}  // namespace brisolet
